/*
 * Kills the hero that enters the sensor: the press, taken to be the sensor's parent, gets its Off
 * trigger, the hero fails, the particles play where it stood and the body is moved away.
 */
#include "game/obstacles/PressKilling.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/obstacles/ObstacleContacts.h"

namespace game::obstacles {

void PressKilling::Start() {
    engine::SceneObject* press = Object().Parent();
    if (press == nullptr) return;
    _particle = press->GetComponentInChildren<engine::ParticleSystem>(true);
    _animator = press->GetComponent<engine::Animator>();
}

void PressKilling::OnTriggerEnter(engine::Collider& other) {
    level::Control* hero = HeroOf(other.Object());
    if (hero == nullptr) return;
    if (auto* animator = _animator.Get()) animator->SetTrigger(Off);
    // The hero control fails once, however many fail objects it meets.
    hero->Fail();
    engine::SceneObject& body = hero->Object();
    if (auto* particle = _particle.Get()) {
        // Has to come before the body is moved below, or the effect would play at OutOfSight.
        particle->Object().SetPosition(body.Position());
        particle->Play();
    }
    // Detached so that a moving parent cannot carry the body away from OutOfSight.
    body.SetParent(nullptr);
    body.SetPosition(OutOfSight);
}

}  // namespace game::obstacles
