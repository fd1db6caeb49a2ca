/*
 * Drives the won-level screen from its reward to the next level. Start looks up the scene parts
 * and shows the preset that fits the ad state. A multiplier press asks for an ad, whose reward
 * raises _diamondResult, and a "next" press banks that amount and plays the payout. Both paths
 * share _diamondResult, and _nextStarted is the latch between them: once it is set, later presses
 * and ad rewards change nothing.
 */
#include "game/ui/FinalScreenCustom.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/GetXButtonInitializationMono.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/RewardedOnce.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/missions/IMissionsContainer.h"
#include "packages/screens/presets/ScreenStateReader.h"

namespace game::ui {
namespace {
using packages::screens::DynamicChangeableNumber;
using Payout = packages::screens::FinalScreenPayout;
using packages::screens::missions::MissionType;

void ReportMission(MissionType type, int amount) { packages::screens::missions::ReportMissionProgress(type, amount); }
}  // namespace

void FinalScreenCustom::Start() {
    engine::SceneObject* holder = packages::screens::FindElement(Object(), GetXButtonInitializationMono::ObjectName, false);
    _getXButtonInitialization = holder ? holder->GetComponent<GetXButtonInitializationMono>() : nullptr;
    // The holder is required: the multiplier is read from its current button when the ad pays out.
    if (!_getXButtonInitialization) packages::diagnostics::Utils::LogAndCrash("Component GetXButtonInitializationMono not found");
    _iFinalScreen = this;
    _analytics = engine::FindObjectOfType<packages::analytics::AnalyticsManager>(true);
    _diamondResultText = GetElement("Text_DiamondsNumber", true).GetComponent<DynamicChangeableNumber>();
    _restartButton = GetElement("Button_Restart").GetComponent<engine::ui::Button>();
    _nextLevelButton = GetElement("Button_NextLevel").GetComponent<engine::ui::Button>();
    _diamondFlight = GetElement("FinalDiamondFlight").GetComponent<packages::screens::DiamondFlightManager>();
    // A counter set in the scene wins; the tag lookup only fills an empty reference.
    if (!_diamondMainText) {
        if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
            _diamondMainText = global->GetComponent<DynamicChangeableNumber>();
        }
    }
    // The number may still be hidden, before its own start: write into its text directly.
    if (auto* number = _diamondResultText.Get()) {
        if (auto* text = number->GetComponent<engine::ui::Text>()) text->SetText("+" + std::to_string(_diamondResult));
    }
    if (auto* button = _restartButton.Get()) button->onClick.AddListener([this] { RestartClicked(); });
    if (auto* button = _nextLevelButton.Get()) button->onClick.AddListener([this] { NextLevelClicked(); });
    const auto* manager = ScenManager();
    const auto* ads = manager ? manager->AdsManager() : nullptr;
    // Decided once, here: an ad that loads later doesn't change the preset.
    _mainPreset = ads && ads->RewardedIsLoaded() ? _mainPresetRewardLoaded : _mainPresetRewardNotLoaded;
    SetActive(_mainPreset, true);
}

void FinalScreenCustom::OnDisable() {
    if (auto* button = _restartButton.Get()) button->onClick.RemoveAllListeners();
    if (auto* button = _nextLevelButton.Get()) button->onClick.RemoveAllListeners();
}

// Falls back to level 1 when there is no game wrapper, so analytics calls still get a level
// number.
int FinalScreenCustom::Level() {
    auto* wrapper = BaseWrapper();
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

void FinalScreenCustom::NextLevel(int diamondResult) {
    // Zero, the default argument, means "keep the current reward". Once the sequence has started
    // the amount is fixed, because NextSequence reads _diamondResult again after each wait and
    // would otherwise bank one sum and fly another.
    if (diamondResult != 0 && !_nextStarted) _diamondResult = diamondResult;
    NextLevelClicked();
}

void FinalScreenCustom::RestartClicked() {
    if (_nextStarted) return;
    if (auto* manager = ScenManager()) manager->ShowRestartScreen();
}

void FinalScreenCustom::SetButtonsInteractable(bool interactable) {
    for (const auto* button : {&_restartButton, &_nextLevelButton}) {
        if (auto* b = button->Get()) b->interactable = interactable;
    }
}

void FinalScreenCustom::GetXClicked() {
    // One multiplier per level, and none once the reward is being paid out.
    if (_multiplierAsked || _nextStarted) return;
    if (auto* analytics = _analytics.Get()) analytics->IncreaseRewardClicked(Level(), _diamondResult);
    if (auto* manager = ScenManager(); manager && manager->AdsManager()) {
        // The helper receives the flag and the callback as member pointers; this method doesn't
        // set _multiplierAsked itself on this path. The reward changes only when Multiplied is
        // called.
        packages::screens::ShowRewardedOnce(*manager->AdsManager(), Payout::RewardedPlacement, *this, &FinalScreenCustom::_multiplierAsked,
                                            &FinalScreenCustom::Multiplied);
    } else {
        _multiplierAsked = true;  // no ads here: the press only switches the layout
    }
    if (auto* preset = _mainPreset.Get()) {
        if (auto* reader = preset->GetComponent<packages::screens::ScreenStateReader>()) reader->StopPending();
    }
    // The handle is set while a switch is pending, so another press in that time doesn't start a
    // second timer.
    if (!_presetSwitch) _presetSwitch = StartRoutine(PresetSwitch());
}

void FinalScreenCustom::Multiplied() {
    // An ad that ends after "next" was pressed multiplies nothing: the reward is already banked.
    if (_multiplied || _nextStarted) return;
    const GetXButtonInitializationMono* holder = _getXButtonInitialization.Get();
    const IGetXButton* button = holder ? holder->CurrentButton() : nullptr;
    _multiplied = true;
    // The multiplier is read now, when the ad pays out, not at the press. With no button found it
    // is 1, which leaves the reward as it was.
    StartRoutine(RewardRoutine(button ? button->Multiplier() : 1));
}

engine::Routine FinalScreenCustom::PresetSwitch() {
    co_await engine::Seconds(PresetSwitchDelay);
    // The routine is past its wait, so the handle is cleared to keep NextLevelClicked from
    // stopping a routine that is already finishing.
    _presetSwitch = {};
    // By now the "next" preset may be showing, and the ad preset must not appear over it.
    if (_nextStarted) co_return;
    SetActive(_mainPreset, false);
    SetActive(_RewardedClickedPreset, true);
}

engine::Routine FinalScreenCustom::RewardRoutine(int multiplier) {
    const int old = _diamondResult;
    // Raised before the first wait, so a "next" press during the flight already banks the full
    // amount. With a reward of 20 and a multiplier of 5 the result is 100, and the flight is given
    // the difference, 80.
    _diamondResult = packages::screens::SaturatingMultiply(old, multiplier);
    if (auto* analytics = _analytics.Get()) analytics->RewardIncreased(Level(), _diamondResult);
    Payout::FlyIncrease(_diamondFlight.Get(), _diamondResultText.Get(), _diamondResult, _particlesRange, _diamondResult - old);
    co_await engine::Seconds(1.0f);
}

// The single entry to the payout, reached from the screen's own button, the holder's buttons and
// NextLevel. The latch is set before anything else, so a second press from any of them returns at
// once and the reward can't be banked twice.
void FinalScreenCustom::NextLevelClicked() {
    if (_nextStarted) return;
    _nextStarted = true;
    SetButtonsInteractable(false);
    // A pending switch would otherwise hide the main preset and show the ad preset in the middle
    // of the payout.
    if (_presetSwitch) {
        StopRoutine(_presetSwitch);
        _presetSwitch = {};
    }
    StartRoutine(NextSequence());
}

// Stores first, animates after: the reward and level advance are handed to the wrapper before the
// diamonds fly, so leaving during the animation doesn't lose them. After the first fixed step the
// waits add up to 2.5 seconds, plus _ChestBoxTime when a chest preset is set, 4.5 seconds with its
// default of 2.
engine::Routine FinalScreenCustom::NextSequence() {
    co_await engine::NextFixedStep();
    ReportMission(MissionType::FinishLevels, 1);
    SetActive(_mainPreset, false);
    SetActive(_RewardedClickedPreset, false);
    SetActive(_NextLevelClickedPreset, true);
    auto* wrapper = BaseWrapper();
    if (wrapper != nullptr) {
        wrapper->SetCurrencyAndNextLevel(_diamondResult);
    } else {
        // The sequence still runs to its end without a wrapper, so the player isn't left on a
        // screen whose buttons are disabled.
        engine::Log::Error("FinalScreenCustom: no game state; the reward and the level advance are not stored");
    }
    ReportMission(MissionType::DiamondsEarned, _diamondResult);
    Payout::Scatter(_diamondFlight.Get(), _diamondResult);
    co_await engine::Seconds(0.5f);
    Payout::FlyHome(_diamondFlight.Get(), _diamondMainText.Get(), _diamondResult);
    co_await engine::Seconds(2.0f);
    if (_ChestBoxPreset) {
        SetActive(_ChestBoxPreset, true);
        co_await engine::Seconds(_ChestBoxTime);
        // The full bar opened the chest box, which goes on from here.
        const auto* manager = ScenManager();
        const engine::SceneObject* box = manager ? manager->Root(packages::screens::LunaVexScreensName::ChestBox) : nullptr;
        // Returning here skips MoveOn, so the screen doesn't leave while the chest box is open.
        if (box != nullptr && box->ActiveSelf()) co_return;
    }
    Payout::MoveOn(*this);
}

}  // namespace game::ui
