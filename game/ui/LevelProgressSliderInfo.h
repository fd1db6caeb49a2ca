#pragma once
// The in-level progress bar: told how many cubes have been cut, it shows the share of the level's
// cubes and awards the first, second and last star at three percentages, storing the level's stars.
// Each star is awarded once per level; a star jumped over is not filled in later.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/AnimatorHash.h"
#include "engine/ui/Image.h"

namespace engine::ui {
class Slider;
}
namespace game::sound {
class GameStarsSoundController;
}

namespace game::ui {

class ICutProgress;
class ScreenNote;

class LevelProgressSliderInfo : public engine::Behaviour {
public:
    static constexpr int SetIncrease = engine::AnimatorHash("SetIncrease");
    static constexpr const char* CutProgressObject = "GameManager";
    static constexpr const char* ScreenNoteObject = "Panel_Notes";

    // The whole percentage of `value` out of `max`, truncated toward zero; 0 when max is 0.
    static int Percentage(int max, int value);

    void Start() override;
    virtual void SetCurrentValue(int value);
    int CurrentValue() const { return _currentValue; }
    int MaxValue() const { return _maxValue; }

    // Set by the scene.
    int percentageForFirstStar = 30;
    int percentageForSecondStar = 60;
    int percentageForLastStar = 90;
    engine::Ref<engine::ui::Image> firstStar;
    engine::Ref<engine::ui::Image> secondStar;
    engine::Ref<engine::ui::Image> lastStar;
    std::optional<engine::ui::Sprite> activeStar;

private:
    void EarnStar(int stars, const engine::Ref<engine::ui::Image>& star);

    bool _firstStarPassed = false;
    bool _secondStarPassed = false;
    bool _lastStarPassed = false;
    int _currentValue = 0;
    int _maxValue = 0;
    engine::Ref<ICutProgress> _cuttingLevelProgress;
    engine::Ref<sound::GameStarsSoundController> _gameStarsSoundController;
    engine::Ref<engine::ui::Slider> _gameProgressSlider;
    engine::Ref<ScreenNote> _screenNote;
};

}  // namespace game::ui
