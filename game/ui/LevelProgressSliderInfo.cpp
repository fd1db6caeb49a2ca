/*
 * Turns a cut count into a percentage and hands out stars by band. Start finds the counter,
 * slider, sound and notes and fixes the maximum, so it must run before SetCurrentValue. Each later
 * value moves the slider, then awards at most one star through EarnStar, guarded by that star's
 * passed flag.
 */
#include "game/ui/LevelProgressSliderInfo.h"

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/sound/GameStarsSoundController.h"
#include "game/ui/ICutProgress.h"
#include "game/ui/ResultStarsWrapper.h"
#include "game/ui/ScreenNote.h"

namespace game::ui {

int LevelProgressSliderInfo::Percentage(int max, int value) {
    if (max == 0) return 0;
    // Widened to 64 bits because value * 100 overflows an int above 21474836. 29 of 97 cubes is
    // 2900 / 97, cut to 29, still short of a threshold of 30.
    return static_cast<int>(static_cast<std::int64_t>(value) * 100 / max);
}

void LevelProgressSliderInfo::Start() {
    if (const engine::SceneObject* manager = engine::Find(CutProgressObject)) _cuttingLevelProgress = manager->GetInterface<ICutProgress>();
    _gameStarsSoundController = GetComponent<sound::GameStarsSoundController>();
    _gameProgressSlider = GetComponent<engine::ui::Slider>();
    if (const engine::SceneObject* notes = engine::Find(ScreenNoteObject)) _screenNote = notes->GetComponent<ScreenNote>();
    // Without a counter the maximum is 0, so the percentage stays 0.
    _maxValue = _cuttingLevelProgress ? _cuttingLevelProgress->TotalCubes() : 0;
    if (auto* slider = _gameProgressSlider.Get()) slider->SetMaxValue(static_cast<float>(_maxValue));
}

void LevelProgressSliderInfo::SetCurrentValue(int value) {
    _currentValue = value;
    if (auto* slider = _gameProgressSlider.Get()) slider->SetValue(static_cast<float>(value));
    const int p = Percentage(_maxValue, value);
    // The first band that matches decides; a band already passed awards nothing again.
    if (percentageForFirstStar <= p && p < percentageForSecondStar && !_firstStarPassed) {
        _firstStarPassed = true;
        EarnStar(1, firstStar);
    } else if (percentageForSecondStar <= p && p < percentageForLastStar && !_secondStarPassed) {
        // With the default thresholds a jump from 20 to 65 percent lands here: 2 is stored and
        // firstStar keeps its picture.
        _secondStarPassed = true;
        EarnStar(2, secondStar);
    } else if (p >= percentageForLastStar && !_lastStarPassed) {
        _lastStarPassed = true;
        EarnStar(3, lastStar);
    }
}

void LevelProgressSliderInfo::EarnStar(int stars, const engine::Ref<engine::ui::Image>& star) {
    // Stored first and unconditionally, so the result counts even when the picture, note or sound
    // is absent.
    ResultStarsWrapper::SetResultLevelStars(stars);
    if (auto* image = star.Get()) {
        if (activeStar) image->sprite = *activeStar;
        if (auto* animator = image->GetComponent<engine::Animator>()) animator->SetTrigger(SetIncrease);
    }
    if (auto* note = _screenNote.Get()) note->SetStar();
    if (auto* sound = _gameStarsSoundController.Get()) sound->ProgressStarsSoundPlay();
}

}  // namespace game::ui
