#pragma once
// The video button of an exclusive card ("RewardUnlockButton"): each granted video counts towards the
// look; at the authored count the look is the player's, equipped at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace packages::ads {
class IAdsManagerView;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::character_shop {

class ExclusiveProductModel;
class ShopSoundsComponent;

class ExclusiveProductRewardButton final : public engine::Behaviour {
public:
    static constexpr const char* Placement = "skin";

    std::string _getRewardProductExclusivePrefs = "ExclusiveSkinVideos";
    int maxRewardCount = 3;
    engine::Ref<engine::ui::Text> rewardCountText;
    engine::Ref<engine::SceneObject> adsOffImage;

    void Start() override;

    void ShowRewardVideo();
    void GetExclusiveProductCallback();
    void IncreaseRewardCount();
    void ResetRewardCount();
    void UpdateRewardTextCount();
    int RewardCount() const;
    const std::string& CountKey() const { return _getRewardProductExclusivePrefs; }

private:
    std::string GetCurrentProductIdPrefs() const;
    engine::Routine UpdateState();
    void Poll();

    engine::Ref<ads::IAdsManagerView> _adsManager;
    engine::Ref<analytics::AnalyticsManager> _analyticsManager;
    engine::Ref<engine::ui::Button> _currentButton;
    engine::Ref<ExclusiveProductModel> _exclusiveProductModel;
    engine::Ref<ShopSoundsComponent> _shopSounds;
    bool _keyMade = false;
};

}  // namespace packages::character_shop
