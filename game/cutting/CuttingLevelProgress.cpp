#include "game/cutting/CuttingLevelProgress.h"

#include "engine/core/World.h"
#include "game/ui/LevelProgressSliderInfo.h"

namespace game::level {

void CuttingLevelProgress::AddCurrentCubes() {
    if (!levelProgressSliderInfo) {
        engine::SceneObject* slider = engine::Find("ProgressSlider");
        if (slider == nullptr) return;
        levelProgressSliderInfo = slider->GetComponent<ui::LevelProgressSliderInfo>();
        if (!levelProgressSliderInfo) return;
    }
    ++_currentCubes;
    levelProgressSliderInfo->SetCurrentValue(_currentCubes);
}

}  // namespace game::level
