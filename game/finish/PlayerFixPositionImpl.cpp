/*
 * Takes the hero out of play and fastens it to the wheel. PlayerTrigger runs StopMovePlayer until
 * a hero has been caught; that step stops the hero and hides the blade, then hands Attach to the
 * view to run as a routine.
 */
#include "game/finish/PlayerFixPositionImpl.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::finish {

void PlayerFixPositionImpl::PlayerTrigger(engine::Collider& collider) {
    if (!_isFirst) StopMovePlayer(collider);
}

void PlayerFixPositionImpl::StopMovePlayer(engine::Collider& collider) {
    auto* hero = collider.Object().GetComponent<level::Control>();
    // Returns before the latch, so a touch by anything but the hero does not use up the one catch.
    if (hero == nullptr) return;
    _isFirst = true;
    hero->SetFinished(true);
    hero->SetEnabled(false);
    if (engine::SceneObject* stick = engine::Find("Stick")) {
        if (auto* blade = stick->GetComponent<level::Stick>()) blade->DisactiveAnchor();
        // The hero leaves the blade first, so hiding the blade does not hide the hero riding it.
        hero->Object().SetParent(nullptr);
        stick->SetActive(false);
    }
    _view.PlayCoroutine(Attach(hero));
}

engine::Routine PlayerFixPositionImpl::Attach(engine::Ref<level::Control> hero) {
    co_await _view.WaitSeconds(0);
    if (engine::SceneObject* particle = engine::Find("CanMoveParticle")) particle->SetActive(false);
    // The hero may have gone during the wait.
    if (!hero) co_return;
    if (auto* body = hero->GetComponent<engine::RigidBody>()) body->SetKinematic(true);
    hero->Object().SetParent(&_view.WheelTransform());
}

}  // namespace game::finish
