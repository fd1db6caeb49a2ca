#pragma once
// Rotating blades that catch the hero: the hero is taken off its blade, held at the blades' centre
// "DotMove" while they spin, and let go when their animation ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine
namespace game::level {
class Control;
}

namespace game::obstacles {

class FlyPlayer final : public engine::Behaviour {
public:
    static constexpr int Start1 = engine::AnimatorHash("Start");
    static constexpr const char* DotMoveName = "DotMove";
    static constexpr float CentreReach = 1.0f;
    static constexpr float CentreStep = 0.005f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Bound to the end of the blades' animation.
    void FinishMove();

    bool Carrying() const { return static_cast<bool>(_playerTransform) && !_isTriger; }

private:
    engine::Routine Centring();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _playerTransform;
    engine::Ref<engine::RigidBody> _playerRigidbody;
    engine::Ref<engine::SceneObject> _dotMove;
    bool _isTriger = false;
    engine::Ref<level::Control> _control;
};

}  // namespace game::obstacles
