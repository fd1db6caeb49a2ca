#pragma once
// One offer of the native shop's product segment: a locked product of its price group drawn at random
// for the whole visit, with its model; a group with nothing locked shows its completed mark instead.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop {

class NativeShopComponent;

class NativeShopProductPreView final : public engine::Behaviour {
public:
    void OnEnable() override;
    void Start() override;

    // The offered product; null when the group has nothing locked.
    const std::shared_ptr<Product>& CurrentProduct() const { return currentProduct; }
    ProductsContainer* Container() const;
    const std::string& TargetGroupId() const { return targetGroupId; }
    NativeShopComponent* Screen() const { return _nativeShopComponent.Get(); }
    // Once the product is obtained by any of its buttons, none of them offers it again.
    void HideButtons();

    // Set by the layout.
    std::string productContainerName = "ProductContainerNew";
    std::string targetGroupId;
    engine::Ref<engine::SceneObject> spawnProductModelPoint;
    engine::Ref<engine::SceneObject> completedGroupMark;
    engine::Ref<engine::SceneObject> unlockProductButton;

private:
    void InitialTargetProduct();
    void GetRandomProduct();
    void SetUpProductModel();

    ProductList availableProducts;
    std::shared_ptr<Product> currentProduct;
    engine::Ref<ProductsContainer> _productsContainer;
    engine::Ref<NativeShopComponent> _nativeShopComponent;
    bool _initialised = false;
};

}  // namespace packages::screens::nativeshop
