#pragma once
// A cauldron enemy: an animated figure whose ragdoll (at least nine bodies) takes over when it is killed
// by an anvil or by the ball named "Sphere".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace game::obstacles {

class EnemyKill final : public engine::Behaviour {
public:
    static constexpr int MinRagdollBodies = 9;
    static constexpr int Poses = 5;
    static constexpr float KillImpulse = 10;
    static constexpr int Number = engine::AnimatorHash("Number");

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Bound to the idle animation: a new pose, never the same one twice in a row.
    void ChangeNumber();
    void Kill();

    bool Killed() const { return _killed; }
    int LastNumber() const { return _lastNumber; }

    std::vector<engine::Ref<engine::RigidBody>> _rigidbodies;

private:
    engine::Routine FirstPose(int seconds);
    bool Rigged() const;

    engine::Ref<engine::Animator> _animator;
    int _lastNumber = 0;
    bool _killed = false;
};

}  // namespace game::obstacles
