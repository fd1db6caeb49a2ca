#pragma once
// A reward platform on the wheel's rim, two levels below the wheel: its trigger child hands it the
// arriving hero, and it asks the wheel to finish with its reward.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game::finish {

class WheelFinishMono;

class WheelFinishPlatform final : public engine::Behaviour {
public:
    void Start() override;
    void TriggerPlayer(engine::Collider& other);
    int Arrivals() const { return _arrivals; }

    int reward = 100;

private:
    engine::Ref<WheelFinishMono> _wheelFinish;
    int _arrivals = 0;
};

}  // namespace game::finish
