#pragma once
// The case segment's best prize on "TitlePanel": a locked product of the configured type drawn at random
// for the visit, shown with its model; with none left, the diamonds case instead.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop {

class NativeShopRewardProductTitle final : public engine::Behaviour {
public:
    void Start() override;

    // The best prize; null when nothing of the type is locked.
    const std::shared_ptr<Product>& CurrentProduct() const { return _currentProduct; }
    ProductsContainer* Container() const;
    // A best prize product that is still locked.
    bool ValidateCurrentProduct() const;
    void SetBoughtProduct();
    void InvokeProductEvent();
    void SetActiveProduct();

    // Set by the layout.
    std::string productContainerName = "ProductContainerNew";
    std::string targetTypeId = "blade-default";
    engine::Ref<engine::SceneObject> spawnProductModelPoint;
    engine::Ref<engine::SceneObject> crystalsCase;

private:
    void InitialTargetProduct();
    void GetRandomProduct();
    void SetUpProductModel();

    ProductList availableProducts;
    std::shared_ptr<Product> _currentProduct;
    engine::Ref<ProductsContainer> _productsContainer;
    bool _initialised = false;
};

// Shows the best prize's model under itself when enabled (a case's best-prize icon).
class NativeShopRewardProductObject final : public engine::Behaviour {
public:
    void OnEnable() override;

    // Set by the layout.
    engine::Ref<NativeShopRewardProductTitle> title;

private:
    engine::Ref<engine::SceneObject> _model;
};

}  // namespace packages::screens::nativeshop
