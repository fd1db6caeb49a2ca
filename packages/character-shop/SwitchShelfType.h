#pragma once
// The tab bar of the character shop: shows one shelf at a time (remembered between visits), keeps the
// price of its next unlock, colours the tabs, and swaps the background and footer for the exclusive
// shelf.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class ScrollRect;
}

namespace packages::screens {
class ProductsContainer;
}

namespace packages::character_shop {

class ShopSoundsComponent;
class UnlockRandomProduct;

class SwitchShelfType final : public engine::Behaviour {
public:
    static constexpr const char* LastShopShelfIndex = "LastShopShelfIndex";
    static constexpr const char* ScrollPanelName = "StoreScrollView";
    static constexpr const char* UnlockRandomButtonName = "UnlockButtonForDiamonds";
    static constexpr const char* GetMoreButtonName = "UnlockButtonForReward";
    static constexpr const char* ExclusiveGroup = "store-exclusive-skin";

    engine::Color activeButtonColor{1, 0.75f, 0.2f, 1};
    engine::Color inactiveButtonColor{0.55f, 0.6f, 0.75f, 1};
    std::string productContainerName = "ProductContainerNew";
    engine::Ref<engine::SceneObject> exclusiveTextHint;
    int _maxProductShelf = 3;

    int CurrentCost() const { return _currentCost; }
    int TargetShelfIndex() const { return _targetShelfIndex; }
    int ShelfCount() const { return static_cast<int>(_storeShelves.size()); }
    engine::SceneObject* Shelf(int index) const;

    void OnEnable() override;
    void Start() override;

    void ChangeProducts(int index);
    void UpdateAllProducts();
    int GetCurrentCost(const std::string& groupId);
    void SetActiveButton(int index);
    // Leaving the exclusive shelf takes the exclusive looks off.
    void DisableOtherProducts();
    void DisableUnlockButton(int index);
    void EnableExclusiveHint(int index);

    // The stored shelf, 0 when it is not one of the shelves.
    int StoredShelf() const;

private:
    void FindParts();

    std::vector<engine::Ref<engine::SceneObject>> _storeShelves;
    std::vector<engine::Ref<engine::SceneObject>> _menuButtons;
    engine::Ref<engine::ui::ScrollRect> _scrollPanelObject;
    int _targetShelfIndex = 0;
    int _currentCost = 0;
    engine::Ref<engine::SceneObject> _unlockRandomButton;
    engine::Ref<engine::SceneObject> _getDiamondsButton;
    engine::Ref<screens::ProductsContainer> _productContainer;
    engine::Ref<ShopSoundsComponent> _shopSounds;
};

// The shop's background: blue for the bought shelves, gold for the exclusive one.
class ChangeBackgroundStyle final : public engine::Behaviour {
public:
    static constexpr const char* EnableBlueBackgroundBool = "EnableBlueBackgroundBool";

    engine::Ref<engine::SceneObject> blueBackground;
    engine::Ref<engine::SceneObject> goldBackground;
    engine::Ref<engine::SceneObject> shadow;
    engine::Color blueShadow{0.1f, 0.2f, 0.5f, 0.6f};
    engine::Color goldShadow{0.5f, 0.3f, 0.05f, 0.6f};

    // 1: gold, 0: blue.
    void ChangeBackgroundSprite(int gold);
    bool ShowsGold() const { return _gold; }

private:
    bool _gold = false;
};

}  // namespace packages::character_shop
