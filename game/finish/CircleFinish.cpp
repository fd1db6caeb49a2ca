/*
 * Turns the first ball that enters into the end of the level. The trigger starts the ring's
 * effects, marks the govers finish as finished and launches two independent routines: one pays
 * after a second, the other pulls the camera back after half a second.
 */
#include "game/finish/CircleFinish.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FinishReward.h"
#include "game/finish/GoversFinish.h"

namespace game::finish {

void CircleFinish::Start() {
    _circleAnimator = GetComponent<engine::Animator>();
    // Held off until the ball arrives, so the ring's animation does not run early.
    if (auto* animator = _circleAnimator.Get()) animator->SetEnabled(false);
}

void CircleFinish::OnTriggerEnter(engine::Collider& other) {
    // One ball, one ring, one reward: a ball bouncing back in pays nothing more.
    if (_reached || !other.Object().CompareTag("GoverBall")) return;
    _reached = true;
    if (auto* particle = _finishParticle.Get()) particle->Play();
    if (auto* animator = _circleAnimator.Get()) animator->SetEnabled(true);
    if (auto* govers = _goversFinish.Get()) govers->SetFinished(true);
    if (engine::Camera* camera = engine::Camera::Main()) _camera = &camera->Object();
    ShakeCamera();
    StartRoutine(Ending());
    StartRoutine(CameraBackOff());
}

engine::Routine CircleFinish::Ending() {
    co_await engine::Seconds(1);
    // Gravity is set for the whole physics world, not just for the ball.
    engine::Physics::SetGravity({0, -80, 0});
    SendFinalState(_award);
}

engine::Routine CircleFinish::CameraBackOff() {
    co_await engine::Seconds(0.5);
    if (!_camera) co_return;
    // The shake just triggered runs on this same animator; the half second gives it time before
    // the animator is switched off and the steps below move the camera.
    if (auto* animator = _camera->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    while (_camera && _camera->LocalPosition().z > CameraBack) {
        // Each step covers 5% of what is left, so the move slows down: from z -10 to -10.5, then
        // -10.975.
        _camera->SetLocalPosition(engine::Lerp(_camera->LocalPosition(), {0, 0, CameraBack}, 0.05f));
        co_await engine::NextFixedStep();
    }
}

}  // namespace game::finish
