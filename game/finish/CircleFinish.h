#pragma once
// A goal ring of the govers finish: the ball entering it stops the camera's chase, plays the ring's
// animation and particles and pays its award a second later, once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::finish {

class GoversFinish;

class CircleFinish final : public engine::Behaviour {
public:
    static constexpr float CameraBack = -20;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool Reached() const { return _reached; }

    engine::Ref<GoversFinish> _goversFinish;
    int _award = 50;
    engine::Ref<engine::ParticleSystem> _finishParticle;

private:
    engine::Routine Ending();
    engine::Routine CameraBackOff();

    engine::Ref<engine::Animator> _circleAnimator;
    engine::Ref<engine::Transform> _camera;
    bool _reached = false;
};

}  // namespace game::finish
