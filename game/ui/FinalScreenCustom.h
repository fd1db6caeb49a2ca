#pragma once
// The game's won-level screen: shows the level's reward, multiplies it once through a rewarded ad,
// and on "next" banks it with the level advance, reports the daily missions, flies the diamonds to the
// global counter and moves on to the next level or the chest room. The next sequence runs once.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/FinalScreenPayout.h"
#include "packages/screens/IFinalScreen.h"

namespace engine::ui {
class Button;
}
namespace packages::analytics {
class AnalyticsManager;
}
namespace packages::screens {
class DiamondFlightManager;
class DynamicChangeableNumber;
}  // namespace packages::screens

namespace game::ui {

class GetXButtonInitializationMono;

class FinalScreenCustom : public packages::screens::BaseScreenController, public packages::screens::IFinalScreen {
public:
    static constexpr int MaxParticlesOnScreen = packages::screens::FinalScreenPayout::MaxParticlesOnScreen;
    static constexpr float PresetSwitchDelay = 3.0f;
    // The chest-box bar opens the box 1.6 s after it is shown; the screen waits at least this long
    // so it never moves on under the box.
    static constexpr float MinChestBoxTime = 2.0f;

    void Start() override;
    void OnDisable() override;

    void SetDiamondResult(int diamondsCount) override { _diamondResult = diamondsCount; }
    void SetStarsResult(int starsCount) override { _startsResult = starsCount; }

    void NextLevel(int diamondResult = 0);
    void GetXClicked();
    void RestartClicked();
    void NextLevelClicked();

    int DiamondResult() const { return _diamondResult; }
    int StarsResult() const { return _startsResult; }
    bool NextStarted() const { return _nextStarted; }
    packages::screens::IFinalScreen* IFinalScreen() const { return _iFinalScreen; }
    engine::SceneObject* MainPreset() const { return _mainPreset.Get(); }
    // Icons in one flight for a reward.
    static int FlightIcons(int reward) { return packages::screens::FinalScreenPayout::FlightIcons(reward); }

    // Set by the scene.
    engine::Ref<packages::screens::DynamicChangeableNumber> _diamondMainText;
    engine::Ref<engine::SceneObject> _mainPresetRewardLoaded;
    engine::Ref<engine::SceneObject> _mainPresetRewardNotLoaded;
    engine::Ref<engine::SceneObject> _RewardedClickedPreset;
    engine::Ref<engine::SceneObject> _NextLevelClickedPreset;
    engine::Ref<engine::SceneObject> _ChestBoxPreset;
    float _ChestBoxTime = MinChestBoxTime;
    engine::Event<> _rewardedShown;

private:
    engine::Routine NextSequence();
    void Multiplied();
    engine::Routine RewardRoutine(int multiplier);
    engine::Routine PresetSwitch();
    void SetButtonsInteractable(bool interactable);
    int Level();
    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
        packages::screens::FinalScreenPayout::SetActive(object.Get(), active);
    }

    engine::Vec2 _particlesRange{1000, 2000};
    packages::screens::IFinalScreen* _iFinalScreen = nullptr;
    int _diamondResult = 20;
    int _startsResult = 0;
    engine::Ref<engine::ui::Button> _restartButton;
    engine::Ref<engine::ui::Button> _nextLevelButton;
    engine::Ref<packages::screens::DiamondFlightManager> _diamondFlight;
    engine::Ref<packages::analytics::AnalyticsManager> _analytics;
    engine::Ref<GetXButtonInitializationMono> _getXButtonInitialization;
    engine::Ref<packages::screens::DynamicChangeableNumber> _diamondResultText;
    engine::Ref<engine::SceneObject> _mainPreset;
    engine::RoutineHandle _presetSwitch;
    bool _nextStarted = false;
    bool _multiplierAsked = false;
    bool _multiplied = false;
};

}  // namespace game::ui
