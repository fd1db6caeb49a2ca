/*
 * Declares a button whose parts are filled in stages: OnEnable finds the UI elements and the
 * diamond counter, then Start fetches the reward table and sets the first reward.
 */
#pragma once
// The shelf shop's get-diamonds button: a rewarded video grants diamonds by the shared grant count.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/shop/CounterTables.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {

class DynamicChangeableNumber;

class GetDiamondsButton final : public BaseScreenController {
public:
    static constexpr const char* TextNumberName = "Text_UnlockRandom";
    static constexpr const char* AdsOnImageName = "image_adsOn";
    static constexpr const char* AdsOffImageName = "image_adsOff";
    static constexpr const char* RewardedPlacement = "skin_rkvp";

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void GetDiamondsButtonClicked();
    int DiamondNumberToGet() const { return _diamondNumberToGet; }

    engine::Ref<engine::ui::Button> _buttonComponent;
    // A copy of ShopWrapper's count, refreshed by UpdateReward; changing it here does not change
    // the shared count.
    int _clicksNumber = 0;
    engine::Ref<engine::ui::Text> _textNumber;
    engine::Ref<engine::SceneObject> _adsOnImage;
    engine::Ref<engine::SceneObject> _adsOffImage;
    engine::Ref<DynamicChangeableNumber> _gameDiamondsNumber;
    engine::Ref<analytics::AnalyticsManager> _analitics;
    // Taken from _diamondsToGetController in Start; setting the controller later has no effect on
    // it.
    engine::Ref<IDiamondsToGet> _diamondsToGet;
    engine::Ref<engine::SceneObject> _diamondsToGetController;
    // Both the amount on the label and the amount paid out, so the two must change together, as
    // UpdateReward does.
    int _diamondNumberToGet = 0;
    engine::Color textNumberNotActive{0.6f, 0.6f, 0.6f, 1};
    engine::Color textNumberActive{1, 1, 1, 1};

private:
    void UpdateReward();
    void UpdateState();
    void RewardedShown();
    // Has no exit of its own; OnDisable stops it and the next OnEnable starts a new one.
    engine::Routine StateRoutine();
};

}  // namespace packages::screens
