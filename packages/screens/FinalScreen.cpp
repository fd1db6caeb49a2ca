/*
 * Shows the reward of a won level, lets an ad multiply it once, then pays it out and moves on.
 * Multiply leads through the ad to Multiplied and RewardRoutine, which raises _diamondResult; Next
 * leads to NextSequence, which stores that value. _nextStarted is the point of no return: once
 * set, the reward is frozen and the other buttons' handlers do nothing. The flights and the final
 * move are delegated to FinalScreenPayout.
 */
#include "packages/screens/FinalScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/FinalScreenPayout.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/RewardedOnce.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/presets/ScreenStateReader.h"

namespace packages::screens {

using Payout = FinalScreenPayout;

void FinalScreen::FindElements() {
    // Enabling can happen many times, but the lookups are needed once. A missing element is fatal
    // in GetElement, whereas an element without the expected component leaves an empty reference,
    // which the users of these fields check for.
    if (_elementsFound) return;
    _elementsFound = true;
    _diamondResultText = GetElement("Text_DiamondsNumber", true).GetComponent<DynamicChangeableNumber>();
    _restartButton = GetElement("Button_Restart").GetComponent<engine::ui::Button>();
    _getXButton = GetElement("Button_GetX").GetComponent<engine::ui::Button>();
    _noThanksButton = GetElement("Button_NoThanks").GetComponent<engine::ui::Button>();
    _nextLevelButton = GetElement("Button_NextLevel").GetComponent<engine::ui::Button>();
    _diamondFlight = GetElement("FinalDiamondFlight").GetComponent<DiamondFlightManager>();
    _getXText = GetElement("Text_GetX", true).GetComponent<engine::ui::Text>();
}

void FinalScreen::OnEnable() {
    BaseScreenController::OnEnable();
    FindElements();
    if (auto* button = _restartButton.Get()) button->onClick.AddListener([this] { Restart(); });
    if (auto* button = _getXButton.Get()) button->onClick.AddListener([this] { Multiply(); });
    for (const auto* button : {&_noThanksButton, &_nextLevelButton}) {
        if (auto* b = button->Get()) b->onClick.AddListener([this] { Next(); });
    }
}

void FinalScreen::OnDisable() {
    // Balances the listeners added in OnEnable; without this each new showing would add another
    // set, and one press would call its handler several times. It also drops listeners that others
    // put on these buttons.
    for (const auto* button : {&_restartButton, &_getXButton, &_noThanksButton, &_nextLevelButton}) {
        if (auto* b = button->Get()) b->onClick.RemoveAllListeners();
    }
}

void FinalScreen::Start() {
    // GetIFinalScreen returns null until this has run.
    _iFinalScreen = this;
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    // A counter set by the scene wins; the tagged global one is only a fallback.
    if (!_diamondMainText) {
        if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
            _diamondMainText = global->GetComponent<DynamicChangeableNumber>();
        }
    }
    // The reward text is written here once, so SetDiamondResult has to be called before Start for
    // its value to be shown. With the default of 20 the text reads "+20".
    if (auto* number = _diamondResultText.Get()) {
        if (auto* text = number->GetComponent<engine::ui::Text>()) text->SetText("+" + std::to_string(_diamondResult));
    }
    // Appends to the authored text, so "GET" with a multiplier of 2 becomes "GET x2"; running it
    // twice would add the suffix twice.
    if (auto* text = _getXText.Get()) text->SetText(text->GetText() + " x" + std::to_string(_rewardMultiplier));
}

void FinalScreen::SetDiamondResult(int diamondsCount) {
    // The reward being paid out is the one the player saw.
    if (!_nextStarted) _diamondResult = diamondsCount;
}

int FinalScreen::Level() {
    IBaseGameWrapper* wrapper = BaseWrapper();
    // Without a game state the level counts as 1, so analytics still gets a number.
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

void FinalScreen::SetButtonsInteractable(bool interactable) {
    for (const auto* button : {&_restartButton, &_getXButton, &_noThanksButton, &_nextLevelButton}) {
        if (auto* b = button->Get()) b->interactable = interactable;
    }
}

void FinalScreen::Restart() {
    if (_nextStarted) return;
    // Only opens the restart screen and sets no flag, so Next and Multiply stay available
    // afterwards.
    if (auto* manager = ScenManager()) manager->ShowRestartScreen();
}

void FinalScreen::Multiply() {
    if (_multiplierAsked || _nextStarted) return;
    auto* manager = ScenManager();
    auto* ads = manager ? manager->AdsManager() : nullptr;
    if (ads == nullptr) {
        engine::Log::Error("FinalScreen: no ads facade; the reward stays as it is");
        return;
    }
    // Reports the reward before multiplication; RewardIncreased later reports the multiplied one.
    if (auto* analytics = _analitics.Get()) analytics->IncreaseRewardClicked(Level(), _diamondResult);
    ShowRewardedOnce(*ads, Payout::RewardedPlacement, *this, &FinalScreen::_multiplierAsked, &FinalScreen::Multiplied);
}

void FinalScreen::Multiplied() {
    // An ad that ends after "next" was pressed multiplies nothing: the reward is already banked.
    if (_multiplied || _nextStarted) return;
    // Set before the routine starts, so a repeated ad callback cannot multiply the reward again.
    _multiplied = true;
    StartRoutine(RewardRoutine());
}

engine::Routine FinalScreen::RewardRoutine() {
    if (auto* preset = _mainPreset.Get()) {
        if (auto* reader = preset->GetComponent<ScreenStateReader>()) reader->StopPending();
    }
    Payout::SetActive(_mainPreset.Get(), false);
    Payout::SetActive(_RewardedClickedPreset.Get(), true);
    // The old value is kept because the flight and the counting text need only the difference: 20
    // times 2 gives 40, so 20 icons fly and the text counts up by 20.
    const int old = _diamondResult;
    _diamondResult = SaturatingMultiply(old, _rewardMultiplier);
    if (auto* analytics = _analitics.Get()) analytics->RewardIncreased(Level(), _diamondResult);
    Payout::FlyIncrease(_diamondFlight.Get(), _diamondResultText.Get(), _diamondResult - old, {1000, 2000}, _diamondResult - old);
    co_await engine::Seconds(1.0f);
}

void FinalScreen::Next() {
    if (_nextStarted) return;
    // The flag, not the disabled buttons, is what guarantees a single pay-out; it also stops
    // SetDiamondResult from changing the amount while the routine waits.
    _nextStarted = true;
    SetButtonsInteractable(false);
    StartRoutine(NextSequence());
}

engine::Routine FinalScreen::NextSequence() {
    Payout::SetActive(_mainPreset.Get(), false);
    Payout::SetActive(_RewardedClickedPreset.Get(), false);
    Payout::SetActive(_NextLevelClickedPreset.Get(), true);
    // The reward and the level advance in one step: quitting mid-flight neither loses nor repeats it.
    if (IBaseGameWrapper* wrapper = BaseWrapper()) {
        wrapper->SetCurrencyAndNextLevel(_diamondResult);
    } else {
        engine::Log::Error("FinalScreen: no game state; the reward and the level advance are not stored");
    }
    // Capped while still a float, because converting a float beyond the int range is undefined.
    // Scatter then limits the count further: a reward of 5000 at multiplier 1 flies 80 icons.
    const float icons = _particleDiamondMultiplier * static_cast<float>(_diamondResult);
    Payout::Scatter(_diamondFlight.Get(), static_cast<int>(std::min(icons, 1.0e6f)));
    // Gives the scattered icons half a second before FlyHome sends the same ones to the counter.
    co_await engine::Seconds(0.5f);
    Payout::FlyHome(_diamondFlight.Get(), _diamondMainText.Get(), _diamondResult);
    co_await engine::Seconds(2.0f);
    // The chest box is optional; without it the sequence goes straight on.
    if (_ChestBoxPreset) {
        Payout::SetActive(_ChestBoxPreset.Get(), true);
        co_await engine::Seconds(_ChestBoxTime);
    }
    // Comes last because it can reload the scene, so the animations above must have had their
    // time.
    Payout::MoveOn(*this);
}

}  // namespace packages::screens
