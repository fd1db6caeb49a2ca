#pragma once
// The chest room: nine chests and the room's prize product. Each key opens one chest; one opening,
// drawn in advance, gives the prize product, every other one the chest's diamonds. Without keys a
// rewarded ad refills the three keys, and while rewarded ads can play a chest can be opened by one.
// Leaving reloads the level scene.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/rewards/PrizeProducts.h"

namespace engine::ui {
class Button;
}
namespace packages::analytics {
class AnalyticsManager;
}
namespace packages::screens {
class DiamondFlightManager;
class DynamicChangeableNumber;
class ProductsContainer;
}

namespace packages::screens::rewards {

class IPrizeLogic;
class KeysPanel;
class SmallChest;

class ChestRoom final : public BaseScreenController {
public:
    static constexpr std::string_view ChestProductObject = "Panel_Product";
    static constexpr float ScaleMultiplier = 1.1f;
    static constexpr std::string_view MoreKeysPlacement = "box_rkvp";
    static constexpr std::string_view LeavePlacement = "game_fail";
    static constexpr float StatusDelay = 0.2f;
    static constexpr int ShowPanelSound = 2;

    // Set by the scene.
    engine::Ref<engine::SceneObject> _startPreset, _noKeysPreset, _allOpenedPreset;
    engine::Ref<engine::ui::Button> _getKeysButton, _noThanksButton, _nextButton;
    engine::Ref<DiamondFlightManager> _diamondFlightManager;
    engine::Ref<engine::SceneObject> _prizePoint;
    std::pair<int, int> _rangeOfCrystals{20, 60};
    bool _useGroup = true;
    std::vector<std::string> _prizeGroupId;
    std::vector<int> _scaticFirstProducts;  // product ids, given first in this order
    std::vector<engine::Ref<SmallChest>> _chests;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // A chest that opens: uses a key and answers whether this opening wins the prize.
    bool UnlockPrize();
    void UpdateInternetAccess(bool active);
    void DetermineStatus();
    void GetMoreKeysCliced();
    void RestoreKeys();
    void SetPostAction();

    const ProductPtr& Prize() const { return _prize; }
    int TotalUnlock() const { return _totalUnlock; }
    KeysPanel* Keys() const { return _keysPanel.Get(); }
    ProductsContainer* Catalogue() const { return _productContainer.Get(); }

private:
    void ChoosePrize();
    void FillChests();
    engine::Routine StatusLater();

    int _totalUnlock = 0;
    std::string _currentLayer;
    engine::Ref<DynamicChangeableNumber> _globalDiamonds;
    engine::Ref<ProductsContainer> _productContainer;
    ProductPtr _prize;
    engine::Ref<KeysPanel> _keysPanel;
    engine::Ref<analytics::AnalyticsManager> _analytics;
    engine::Ref<IPrizeLogic> _prizeLogic;
    bool _internetAccess = false;
    bool _started = false;
    std::vector<const Product*> allProducts;  // the catalogue's, which holds them for the scene
};

// Keeps the room's "chests may be opened by an ad" flag on while its own object is active.
class AdsAnnunciator final : public engine::Behaviour {
public:
    engine::Ref<ChestRoom> _chestRoom;
    void OnEnable() override {
        if (auto* room = _chestRoom.Get()) room->UpdateInternetAccess(true);
    }
    void OnDisable() override {
        if (auto* room = _chestRoom.Get()) room->UpdateInternetAccess(false);
    }
};

// Turns its object by a degree about its own z axis every physics step.
class RotateChestLight final : public engine::Behaviour {
public:
    void FixedUpdate() override;
};

}  // namespace packages::screens::rewards
