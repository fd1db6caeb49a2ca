/*
 * Keeps the level's cube totals, shares one configuration among the cubes and passes each counted
 * cut to the progress slider.
 */
#include "game/cutting/CuttingLevelProgress.h"

#include "engine/core/World.h"
#include "game/ui/LevelProgressSliderInfo.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::level {

void CuttingLevelProgress::Awake() { Instance = Self<CuttingLevelProgress>(); }

const std::shared_ptr<packages::remoteconfig::LunavexConfig>& CuttingLevelProgress::Config() {
    // If the lookup throws, _config stays empty and the next call tries again.
    if (!_config) _config = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    return _config;
}

void CuttingLevelProgress::AddCurrentCubes() {
    // The slider is searched for until found. Skipped cuts are not made up: after three without a
    // slider, the fourth shows as 1.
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
