#pragma once
// One of the chest room's nine chests: it appears after its place's delay, idles with small moves, and
// when opened (by a key, or by a rewarded ad while no key is held) reveals the room's prize product if
// this opening wins it, else pays its diamonds.
#include <string>
#include <string_view>

#include "packages/screens/rewards/PrizeProducts.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Outline;
class Text;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {
class DiamondFlightManager;
class DynamicChangeableNumber;
}

namespace packages::screens::rewards {

class SmallChest final : public BaseScreenController {
public:
    static constexpr std::string_view ChestHeadObjectName = "ChestHeadObject";
    static constexpr std::string_view MoveTrigger1 = "Move1";
    static constexpr std::string_view MoveTrigger2 = "Move2";
    static constexpr std::string_view MoveTrigger3 = "Move3";
    static constexpr std::string_view OpenTrigger = "Open";
    static constexpr std::string_view ChestDiamondsObjectName = "Panel_Diamonds";
    static constexpr std::string_view ChestProductObject = "Panel_Product";
    static constexpr std::string_view ChestSpawnPointName = "Spawn_Point";
    static constexpr std::string_view ChestAdsPlayImage = "AdsPlayImage";
    static constexpr std::string_view RewardedPlacement = "gift_rkvp";
    static constexpr int FlightIcons = 10;

    // Set by the scene.
    int _chestNumber = 0;
    engine::Ref<DiamondFlightManager> _diamondFlightManager;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetDiamonds(int count);
    void SetProduct(const ProductPtr& product);
    void SetActiveButton(bool availableByKey, bool availableByAds);
    void ChestClicked();
    void Open();

    bool WillOpenByAds() const { return _willOpenByAds; }
    bool Opened() const { return _chestOpened; }
    int Diamonds() const { return _diamonds; }

private:
    engine::Routine Appear();
    engine::Routine Idle();
    engine::Routine Gift(bool prize);
    engine::SceneObject* SpawnPoint(const engine::Ref<engine::SceneObject>& content) const;

    engine::Ref<engine::SceneObject> _chestObject;
    engine::Ref<engine::Animator> _chestAnimator;
    engine::Ref<engine::ui::Button> _chestButton;
    engine::Ref<engine::SceneObject> _adsImage;
    engine::Ref<engine::ui::Outline> _chestOutLine;
    engine::Ref<engine::SceneObject> _chestDiamondsObject;
    engine::Ref<engine::SceneObject> _chestProductObject;
    engine::Ref<DynamicChangeableNumber> _globalDiamonds;
    engine::Ref<analytics::AnalyticsManager> _analitics;
    ProductPtr _prizeProduct;
    int _diamonds = 0;
    bool _chestOpened = false;
    bool _willOpenByAds = false;
    std::string _prizeName;
};

}  // namespace packages::screens::rewards
