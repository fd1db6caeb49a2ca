#pragma once
// What the native shop's layout calls in the level: the level controller's win.

namespace game::content {

void RegisterShopLayoutTypes();

}  // namespace game::content
