#pragma once
// The shop stage's animation events, registered once before a segment is built.

namespace game::shop {

void RegisterShopAnimationEvents();

}  // namespace game::shop
