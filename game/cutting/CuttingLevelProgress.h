#pragma once
// The level's cut counter on "GameManager": how many cubes the level started with and how many are cut.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ICutProgress.h"
#include "packages/remote-config/LunavexConfig.h"

namespace game::ui {
class LevelProgressSliderInfo;
}

namespace game::level {

class CuttingLevelProgress final : public engine::Behaviour, public ui::ICutProgress {
public:
    // The level's counter, so each of its thousands of cubes need not search the scene for it.
    static inline engine::Ref<CuttingLevelProgress> Instance;

    void Awake() override;

    // The configuration, taken once for every cube of the level: a lookup searches the scene and
    // the build manifest. Throws as the lookup does while there is none.
    const std::shared_ptr<packages::remoteconfig::LunavexConfig>& Config();

    // One more cube cut; not counted while the scene has no "ProgressSlider".
    void AddCurrentCubes();
    void AddTotalCubes() { ++_totalCubes; }

    int TotalCubes() const override { return _totalCubes; }
    int CurrentCubes() const { return _currentCubes; }

    engine::Ref<ui::LevelProgressSliderInfo> levelProgressSliderInfo;

private:
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _config;
    int _totalCubes = 0;
    int _currentCubes = 0;
};

}  // namespace game::level
