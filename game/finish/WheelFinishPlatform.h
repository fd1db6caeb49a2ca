#pragma once
// A platform of the wheel finish. Until the wheel finish exists it only counts the hero's arrivals that
// its trigger child reports.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game::finish {

class WheelFinishPlatform : public engine::Behaviour {
public:
    virtual void TriggerPlayer(engine::Collider& /*other*/) { ++_arrivals; }
    int Arrivals() const { return _arrivals; }

private:
    int _arrivals = 0;
};

}  // namespace game::finish
