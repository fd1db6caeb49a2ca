#pragma once
// The ball of the govers finish, on its tee: the blade sweeping over it strikes it off forward and up,
// the faster the blade turns and the farther out it strikes, the harder; the hero bumping it knocks it
// off gently. Struck once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

namespace game::finish {

class GoverBall final : public engine::Behaviour {
public:
    static constexpr const char* Tag = "GoverBall";

    void OnTriggerEnter(engine::Collider& other) override;
    // Launch speed for a blade turning at `angularSpeed` (rad/s) striking `reach` units out.
    float LaunchSpeed(float angularSpeed, float reach) const;
    bool Launched() const { return _launched; }

    engine::Ref<engine::RigidBody> _ball;
    float _strike = 0.5f;  // share of the blade's speed where it strikes that the ball leaves with
    float _minSpeed = 28;
    float _maxSpeed = 75;
    engine::Event<engine::Transform&> launched;

private:
    void Launch(float speed);

    bool _launched = false;
};

}  // namespace game::finish
