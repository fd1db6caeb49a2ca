#pragma once
// The package's won-level screen: the reward, its multiplier through a rewarded ad (once), and "next"
// or "no thanks", which bank the reward with the level advance, fly the diamonds home and move on.
// The next sequence runs once; the buttons are wired while the screen is enabled.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/IFinalScreen.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {

class DiamondFlightManager;
class DynamicChangeableNumber;

class FinalScreen : public BaseScreenController, public IFinalScreen {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void SetDiamondResult(int diamondsCount) override;
    void SetStarsResult(int starsCount) override { _startsResult = starsCount; }

    void Multiply();
    void Next();
    void Restart();

    IFinalScreen* GetIFinalScreen() const { return _iFinalScreen; }
    int DiamondResult() const { return _diamondResult; }
    int StarsResult() const { return _startsResult; }
    bool NextStarted() const { return _nextStarted; }

    // Set by the scene.
    engine::Event<> _rewardedShown;
    float _particleDiamondMultiplier = 1;
    engine::Ref<DynamicChangeableNumber> _diamondMainText;
    int _rewardMultiplier = 2;
    engine::Ref<engine::SceneObject> _mainPreset;
    engine::Ref<engine::SceneObject> _RewardedClickedPreset;
    engine::Ref<engine::SceneObject> _NextLevelClickedPreset;
    engine::Ref<engine::SceneObject> _ChestBoxPreset;
    float _ChestBoxTime = 1;

private:
    void Multiplied();
    engine::Routine RewardRoutine();
    engine::Routine NextSequence();
    void FindElements();
    void SetButtonsInteractable(bool interactable);
    int Level();

    IFinalScreen* _iFinalScreen = nullptr;
    int _diamondResult = 20;
    int _startsResult = 0;
    engine::Ref<engine::ui::Button> _restartButton;
    engine::Ref<engine::ui::Button> _getXButton;
    engine::Ref<engine::ui::Button> _noThanksButton;
    engine::Ref<engine::ui::Button> _nextLevelButton;
    engine::Ref<engine::ui::Text> _getXText;
    engine::Ref<DiamondFlightManager> _diamondFlight;
    engine::Ref<analytics::AnalyticsManager> _analitics;
    engine::Ref<DynamicChangeableNumber> _diamondResultText;
    bool _elementsFound = false;
    bool _multiplierAsked = false;
    bool _multiplied = false;
    bool _nextStarted = false;
};

}  // namespace packages::screens
