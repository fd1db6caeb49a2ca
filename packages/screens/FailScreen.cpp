/*
 * Offers a continue against a running timer and otherwise restarts the level. Three flags, cleared
 * in OnEnable, steer each showing: FixedUpdate starts Countdown once, Continue goes through a
 * rewarded ad to Continued, and NoThanks closes both ways out by setting _leaving. Countdown only
 * swaps the two layouts; it neither restarts the level nor raises ContinueEvent.
 */
#include "packages/screens/FailScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/RewardedOnce.h"

namespace packages::screens {

float FailScreen::Step(float waitingTime) {
    // A countdown of no time (or a negative one) is already over.
    if (!(waitingTime > 0)) return 1;
    return 1 / (waitingTime / TickSeconds);
}

void FailScreen::Start() {
    _ContinueForewardButton = GetElement("Button_Continue").GetComponent<engine::ui::Button>();
    _TapToContinueButton = GetElement("Button_TapToTryAgain", true).GetComponent<engine::ui::Button>();
    _NoThanks = GetElement("Button_NoThanks", true).GetComponent<engine::ui::Button>();
    if (auto* button = _ContinueForewardButton.Get()) button->onClick.AddListener([this] { Continue(); });
    // Try again and no thanks share one handler, so both restart the level.
    for (const auto* button : {&_TapToContinueButton, &_NoThanks}) {
        if (auto* b = button->Get()) b->onClick.AddListener([this] { NoThanks(); });
    }
}

void FailScreen::OnEnable() {
    BaseScreenController::OnEnable();
    if (auto* image = _timerImage.Get()) image->SetFillAmount(1);
    _timerSeted = false;
    _continueAsked = false;
    _leaving = false;
    // Undoes the lock that NoThanks put on the buttons; references not yet filled by Start are
    // skipped.
    SetButtonsInteractable(true);
    if (auto* preset = TimeOutPreset.Get()) preset->SetActive(false);
    if (auto* preset = MainPreset.Get()) preset->SetActive(true);
}

void FailScreen::FixedUpdate() {
    if (_timerSeted) return;
    const auto* image = _timerImage.Get();
    // The countdown waits until the timer image is really showing, so no time is lost while it is
    // hidden.
    if (image == nullptr || !image->IsActiveAndEnabled()) return;
    _timerSeted = true;
    StartRoutine(Countdown());
}

engine::Routine FailScreen::Countdown() {
    const float step = Step(_waitingTime);
    while (true) {
        auto* image = _timerImage.Get();
        if (image == nullptr || image->FillAmount() <= 0) break;
        // MoveTowards does not pass its target, so the fill lands on exactly 0 and the loop ends.
        image->SetFillAmount(engine::MoveTowards(image->FillAmount(), 0.0f, step));
        co_await engine::Seconds(TickSeconds);
    }
    if (auto* preset = TimeOutPreset.Get()) preset->SetActive(true);
    if (auto* preset = MainPreset.Get()) preset->SetActive(false);
}

void FailScreen::Continue() {
    if (_continueAsked || _leaving) return;
    auto* manager = ScenManager();
    auto* ads = manager ? manager->AdsManager() : nullptr;
    if (ads == nullptr) {
        engine::Log::Error("FailScreen: no ads facade; no continue");
        return;
    }
    // The asked flag goes along as a member pointer, so the helper works on this screen's own
    // _continueAsked, the one tested above.
    ShowRewardedOnce(*ads, ContinuePlacement, *this, &FailScreen::_continueAsked, &FailScreen::Continued);
}

void FailScreen::Continued() {
    // An ad may finish after NoThanks has begun the restart; the continue is then dropped.
    if (!_leaving) ContinueEvent.Invoke();
}

void FailScreen::SetButtonsInteractable(bool interactable) {
    for (const auto* button : {&_NoThanks, &_TapToContinueButton, &_ContinueForewardButton}) {
        if (auto* b = button->Get()) b->interactable = interactable;
    }
}

void FailScreen::NoThanks() {
    if (_leaving) return;
    // Set before the reload, so a further press or a late ad result finds the screen already
    // leaving.
    _leaving = true;
    SetButtonsInteractable(false);
    if (auto* loader = LevelLoader()) {
        loader->ReloadScene(FailPlacement);
    } else {
        engine::Log::Error("FailScreen: no level loader to restart the level");
    }
}

}  // namespace packages::screens
