#pragma once
// Registers the shelf shop's component types and animator with the layout loader. Safe to call more
// than once.

namespace packages::screens {

void RegisterShopLayoutTypes();

}  // namespace packages::screens
