/*
 * Lists the locked products of the target type, refreshing the cached list on every enable and on
 * every direct call.
 */
#include "packages/screens/native-shop/NativeShopProductsInfo.h"

#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop {

void NativeShopProductsInfo::OnEnable() { GetAvailableProducts(); }

ProductList NativeShopProductsInfo::GetAvailableProducts() {
    const ProductsContainer* container = FindContainer(productContainerName);
    // A missing container gives an empty list, not the previous one.
    _availableProducts = container ? LockedOfType(*container, TargetTypeId) : ProductList{};
    return _availableProducts;
}

}  // namespace packages::screens::nativeshop
