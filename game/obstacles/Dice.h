#pragma once
// A dice on an obstacle: once the obstacle is fully cut it turns over a random number of quarter turns
// and drops. It acts once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RigidBody;
}

namespace game::obstacles {

class Dice final : public engine::Behaviour {
public:
    static constexpr float StepDegrees = 5;

    void Start() override;
    void FullCut();

    bool Rolled() const { return _rolled; }
    int QuarterTurns() const { return _quarterTurns; }
    bool Dropped() const { return _dropped; }

private:
    engine::Routine Roll(int quarterTurns);

    engine::Ref<engine::SceneObject> _thisTransform;
    engine::Ref<engine::RigidBody> _rigidbody;
    bool _rolled = false;
    bool _dropped = false;
    int _quarterTurns = 0;
};

}  // namespace game::obstacles
