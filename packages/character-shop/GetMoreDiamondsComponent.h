/*
 * Declares two components that each poll for a rewarded video once a second. The button owns a
 * click subscription and a routine that last only while it is enabled, and it caches the amount it
 * will pay; the checker starts its routine once and pays nothing.
 */
#pragma once
// The get-more-diamonds button: a granted video pays diamonds by the grant count shared with the shelf
// shop's button; and the network checker that greys out a footer button's ad picture.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/BaseScreenController.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace packages::analytics {
class AnalyticsManager;
}
namespace packages::screens {
class IDiamondsToGet2;
}
namespace packages::ads {
class IAdsManagerView;
}

namespace packages::character_shop {

class GetMoreDiamondsComponent final : public screens::BaseScreenController {
public:
    static constexpr const char* TextNumberName = "Text_UnlockRandom";
    static constexpr const char* AdsOnImageName = "image_adsOn";
    static constexpr const char* AdsOffImageName = "image_adsOff";

    // Object carrying the IDiamondsToGet2 table; Start reads the interface from it, and if left
    // empty the reward stays 0.
    engine::Ref<engine::SceneObject> diamondsToGetController;
    // Poll applies this colour while no video is available and the next one while there is.
    engine::Color textNumberNotActive{0.6f, 0.6f, 0.65f, 1};
    engine::Color textNumberActive{1, 1, 1, 1};

    int DiamondNumberToGet() const { return diamondNumberToGet; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void GetDiamondsButtonClicked();
    // Grants the reward without checking that a video ran, so it belongs in the ad callback only.
    void RewardedShown();
    void UpdateReward();

private:
    engine::Routine UpdateState();
    void Poll();

    engine::Ref<engine::ui::Button> _buttonComponent;
    engine::Ref<engine::ui::Text> _textNumber;
    engine::Ref<engine::SceneObject> _adsOnImage;
    engine::Ref<engine::SceneObject> _adsOffImage;
    engine::Ref<engine::SceneObject> _gameDiamondsNumber;
    engine::Ref<analytics::AnalyticsManager> _analytics;
    engine::Ref<screens::IDiamondsToGet2> _diamondsToGet2;
    engine::Subscription _click;
    // Kept so that OnDisable can stop the poll, which has no exit of its own.
    engine::RoutineHandle _state;
    // Amount shown on the button and paid by the next grant; UpdateReward is its only writer.
    int diamondNumberToGet = 0;
};

class CheckerNetwork final : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine UpdateState();

    engine::Ref<engine::ui::Button> _buttonComponent;
    engine::Ref<engine::SceneObject> _adsOnImage;
    engine::Ref<engine::SceneObject> _adsOffImage;
    engine::Ref<ads::IAdsManagerView> _adsManager;
};

}  // namespace packages::character_shop
