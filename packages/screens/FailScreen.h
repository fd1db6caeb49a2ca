#pragma once
// The lost-level screen: a radial countdown over the continue offer, replaced by the time-out layout
// when it runs out; continue after a rewarded ad, or try again / no thanks, which restart the level.
// Each press acts once per showing.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace packages::screens {

class FailScreen : public BaseScreenController {
public:
    static constexpr float TickSeconds = 0.03f;
    static constexpr const char* ContinuePlacement = "level_fail_rkvp";
    static constexpr const char* FailPlacement = "level_fail";

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void Continue();
    void NoThanks();

    // Fill taken off per tick: the countdown empties in _waitingTime seconds, at once when that is 0 or less.
    static float Step(float waitingTime);
    bool TimerStarted() const { return _timerSeted; }

    // Set by the scene.
    engine::Ref<engine::ui::Image> _timerImage;
    float _waitingTime = 3.0f;
    engine::Ref<engine::SceneObject> MainPreset;
    engine::Ref<engine::SceneObject> TimeOutPreset;
    engine::Event<> ContinueEvent;

private:
    engine::Routine Countdown();
    void Continued();
    void SetButtonsInteractable(bool interactable);

    engine::Ref<engine::ui::Button> _NoThanks;
    engine::Ref<engine::ui::Button> _TapToContinueButton;
    engine::Ref<engine::ui::Button> _ContinueForewardButton;
    bool _timerSeted = false;
    bool _continueAsked = false;
    bool _leaving = false;
};

}  // namespace packages::screens
