#pragma once
// What the wheel finish does; each operation is a routine for the view to run.
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

namespace game::finish {

class WheelFinishPresenter {
public:
    virtual ~WheelFinishPresenter() = default;
    virtual engine::Routine Rotate() = 0;
    virtual engine::Routine FinishAnimation(engine::Collider& collider, int reward) = 0;
    virtual engine::Routine MagnetFromCenter(engine::Collider& collider) = 0;
};

}  // namespace game::finish
