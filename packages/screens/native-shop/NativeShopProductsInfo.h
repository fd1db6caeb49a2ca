#pragma once
// On the native shop's parent panel: the blades still locked, which decide the next shop's segment.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop {

class NativeShopProductsInfo final : public engine::Behaviour {
public:
    static constexpr const char* TargetTypeId = "blade-default";

    void OnEnable() override;

    // Recomputes the locked blades in catalogue order from the saved marks.
    ProductList GetAvailableProducts();
    const ProductList& AvailableProducts() const { return _availableProducts; }

    std::string productContainerName = "ProductContainerNew";

private:
    ProductList _availableProducts;
};

}  // namespace packages::screens::nativeshop
