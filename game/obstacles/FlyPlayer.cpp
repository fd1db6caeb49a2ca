/*
 * Catches the hero once and hands it back. OnTriggerEnter takes control and physics away and
 * parents the hero to the centre, Centring then starts the animation and pulls the hero in, and
 * FinishMove undoes the hold. _isTriger stays set after that, so the same blades never catch
 * again.
 */
#include "game/obstacles/FlyPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "game/obstacles/ObstacleContacts.h"

namespace game::obstacles {

void FlyPlayer::Awake() { _animator = GetComponentInParent<engine::Animator>(); }

void FlyPlayer::OnTriggerEnter(engine::Collider& other) {
    level::Control* hero = HeroOf(other.Object());
    if (hero == nullptr || _isTriger || _playerTransform) return;
    _control = hero;
    hero->FreeIt();
    hero->SetEnabled(false);
    if (auto* body = hero->GetComponent<engine::RigidBody>()) {
        _playerRigidbody = body;
        body->SetKinematic(true);
    }
    _dotMove = Object().FindDescendant(DotMoveName);
    _playerTransform = &hero->Object();
    if (engine::SceneObject* centre = _dotMove.Get()) hero->Object().SetParent(centre);
    StartRoutine(Centring());
}

engine::Routine FlyPlayer::Centring() {
    while (!_playerTransform || _playerTransform->Parent() == nullptr) co_await engine::NextFixedStep();
    if (auto* animator = _animator.Get()) animator->SetTrigger(Start1);
    engine::Ref<engine::SceneObject> centre = _playerTransform->Parent();
    while (_playerTransform && centre && !_isTriger) {
        const engine::Vec3 at = _playerTransform->Position();
        const engine::Vec3 target = centre->Position();
        const float distance = engine::Distance(at, target);
        if (distance <= CentreReach) break;
        // Each fixed step covers CentreStep whatever the distance: at distance 2 the factor is
        // 0.0025 and the move 0.005. The reach test above also keeps the divisor from being zero.
        _playerTransform->SetPosition(at + (target - at) * (CentreStep / distance));
        co_await engine::NextFixedStep();
    }
}

void FlyPlayer::FinishMove() {
    // Ends Centring even while it still waits for a parent, a loop that does not test _isTriger.
    StopAllRoutines();
    _isTriger = true;
    if (engine::SceneObject* hero = _playerTransform.Get()) hero->SetParent(nullptr);
    if (auto* body = _playerRigidbody.Get()) body->SetKinematic(false);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* control = _control.Get()) control->SetEnabled(true);
}

}  // namespace game::obstacles
