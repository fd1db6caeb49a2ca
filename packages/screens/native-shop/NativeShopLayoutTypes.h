#pragma once
// The native shop's component types and methods for the screen layouts.

namespace packages::screens::nativeshop {

void RegisterNativeShopLayoutTypes();

}  // namespace packages::screens::nativeshop
