#pragma once
// The native shop's storage view: every product of one equip type as a cell (owned ones with their model
// and a choose button, locked ones closed), rebuilt from the saved marks each time it is shown, and the
// hero holding the equipped blade beside it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop::shopstorage {

inline constexpr float StorageModelScaleIncrease = 170.0f;

class ShopStorageProductModel;

class ShopStorageProductsInitial final : public engine::Behaviour {
public:
    static constexpr float OptimalRectPositionX = 1708.07f;

    void OnEnable() override;

    void UpdateContentStatus();
    void InitialAllProductsViewStatus();
    void UpdateScrollContent(engine::SceneObject& content);

    ProductsContainer* Container() const { return _productsContainer.Get(); }
    engine::SceneObject* Content() const { return _newContentView.Get(); }
    const std::vector<engine::Ref<ShopStorageProductModel>>& Cells() const { return _productsView; }

    // Set by the layout.
    std::string productContainerName = "ProductContainerNew";
    std::string targetTypeId = "blade-default";
    engine::Ref<engine::SceneObject> scrollPanel;
    engine::Ref<engine::SceneObject> contentView;
    engine::Ref<engine::SceneObject> productView;

private:
    void InitialProducts();

    engine::Ref<ProductsContainer> _productsContainer;
    engine::Ref<engine::SceneObject> _newContentView;
    std::vector<engine::Ref<ShopStorageProductModel>> _productsView;
};

class ShopStorageProductModel final : public engine::Behaviour {
public:
    void Start() override;

    void InitialProductViewStatus();
    void InvokeProductEvent();
    void SetActiveProduct();
    void UpdateCharacterView();
    void InitialAllProductsViewStatus();

    void SetProduct(std::shared_ptr<Product> product, ShopStorageProductsInitial& grid);
    const std::shared_ptr<Product>& CurrentProductInfo() const { return _currentProductInfo; }
    engine::SceneObject* Model() const { return _model.Get(); }

    // Set by the layout.
    engine::Ref<engine::SceneObject> modelSpawnPoint;
    engine::Ref<engine::SceneObject> chooseProductButton;
    engine::Ref<engine::SceneObject> activeProductIcon;
    engine::Ref<engine::SceneObject> closedProductIcon;
    // The cell's first child's picture colour while owned, and while equipped.
    engine::Color availableProductColour{1, 1, 1, 1};
    engine::Color activeProductColour{1, 1, 1, 1};
    engine::Color closedProductColour{1, 1, 1, 1};

private:
    void SetAvailableProductView();
    void SetClosedProductView();
    void SetActiveProductView();
    void EnableChooseProductButton(bool active);
    void SetProductModel();
    void SetPicture(engine::Color colour);

    engine::Ref<ShopStorageProductsInitial> _shopStorageProductsInitial;
    std::shared_ptr<Product> _currentProductInfo;
    engine::Ref<engine::SceneObject> _model;
};

class ShopStorageProductChoose final : public engine::Behaviour {
public:
    ShopStorageProductChoose() = default;
    // Cells are copies of a template: a copy listens to its own button, found when it wakes.
    ShopStorageProductChoose(const ShopStorageProductChoose& other) : engine::Behaviour(other) {}
    void Awake() override;
    void ChooseCurrentProductCallback();

private:
    engine::Ref<ShopStorageProductModel> _shopStorageProductModel;
    engine::Subscription _click;
};

// Shows the storage view (it is hidden while the stored level + 1 is below `targetLevel`).
class ShopStorageButtonSettings final : public engine::Behaviour {
public:
    void OnEnable() override;

    int targetLevel = 12;
};

}  // namespace packages::screens::nativeshop::shopstorage
