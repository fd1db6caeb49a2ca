/*
 * Three routines act on the wheel through its view and are tied together by _isFinish. Rotate
 * ignores the flag and goes on while the wheel exists; MagnetFromCenter pulls until
 * FinishAnimation sets it. _view is a plain reference, so the view has to outlive the presenter's
 * running routines.
 */
#include "game/finish/WheelFinishImpl.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FinishReward.h"
#include "game/finish/PlayerFixPosition.h"
#include "game/finish/WheelFinish.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "game/sound/SoundController.h"

namespace game::finish {

namespace {
const int kOpen = engine::Animator::StringToHash("Open");
}

WheelFinishImpl::WheelFinishImpl(WheelFinish& view) : _view(view), _wheelTransform(&view.WheelTransform()), Open(kOpen) {}

engine::Routine WheelFinishImpl::Rotate() {
    while (_wheelTransform) {
        // At half a degree a step, a full turn takes 720 fixed steps.
        _wheelTransform->Rotate({0, 0, DegreesPerStep});
        co_await _view.WaitFixedUpdate();
    }
}

engine::Routine WheelFinishImpl::MagnetFromCenter(engine::Collider& collider) {
    // Only the hero is pulled; a collider without a body has nothing to pull.
    engine::RigidBody* body = nullptr;
    if (collider.Object().GetComponent<level::Control>() != nullptr) body = collider.Object().GetComponent<engine::RigidBody>();
    if (body == nullptr || !_wheelTransform) co_return;
    const engine::Vec3 centre = _wheelTransform->Position();
    const engine::Ref<engine::RigidBody> pulled = body;
    while (!_isFinish && pulled) {
        // The offset itself is the change of speed, whatever the body's mass: a hero 3 units out
        // gains 3 units per second towards the centre with each pull, and one near the centre
        // hardly any.
        pulled->AddForce(centre - pulled->Object().Position(), engine::ForceMode::VelocityChange);
        co_await _view.WaitSeconds(PullSeconds);
    }
}

engine::Routine WheelFinishImpl::FinishAnimation(engine::Collider& collider, int reward) {
    if (_isFinish) co_return;
    // Set before the wait, so another platform touched during the 2 s delay returns at once and
    // only the first reward is paid.
    _isFinish = true;
    if (auto* fix = _view.PlayerFixPosition()) fix->StopMove(collider);
    if (engine::SceneObject* sound = engine::Find("SoundController")) {
        if (auto* player = sound->GetComponent<sound::SoundController>()) player->PlayLandingFinishSound();
    }
    if (auto* animator = _view.WheelAnimator()) animator->SetTrigger(Open);
    co_await _view.WaitSeconds(PayDelay);
    if (auto* manager = _view.GameState()) manager->FinalState(reward);
}

}  // namespace game::finish
