#pragma once
// The in-level progress bar's cut counter: it is told how many cubes have been cut so far.
#include "engine/core/Component.h"

namespace game::ui {

class LevelProgressSliderInfo : public engine::Behaviour {
public:
    virtual void SetCurrentValue(int value) { _currentValue = value; }
    int CurrentValue() const { return _currentValue; }

private:
    int _currentValue = 0;
};

}  // namespace game::ui
