#pragma once
// The level's cut counter on "GameManager": how many cubes the level started with and how many are cut.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::ui {
class LevelProgressSliderInfo;
}

namespace game::level {

class CuttingLevelProgress final : public engine::Behaviour {
public:
    // One more cube cut; not counted while the scene has no "ProgressSlider".
    void AddCurrentCubes();
    void AddTotalCubes() { ++_totalCubes; }

    int TotalCubes() const { return _totalCubes; }
    int CurrentCubes() const { return _currentCubes; }

    engine::Ref<ui::LevelProgressSliderInfo> levelProgressSliderInfo;

private:
    int _totalCubes = 0;
    int _currentCubes = 0;
};

}  // namespace game::level
