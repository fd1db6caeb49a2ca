#include "game/obstacles/Diamond.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "game/hero/Stick.h"
#include "game/obstacles/DiamondParticleController.h"
#include "game/sound/SoundController.h"

namespace game::obstacles {

void Diamond::Start() {
    FindCollaborators();
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    if (!_canFall) StartRoutine(StartIdle());
}

void Diamond::FindCollaborators() {
    if (_found) return;
    _found = true;
    if (!_counterObj) _counterObj = Object().FindChild(CounterName);
    if (engine::SceneObject* sound = engine::Find("SoundController")) _soundController = sound->GetComponent<sound::SoundController>();
    _animator = GetComponent<engine::Animator>();
    if (engine::SceneObject* pool = engine::Find(ParticleName)) _particleController = pool->GetComponent<DiamondParticleController>();
}

engine::Routine Diamond::StartIdle() {
    co_await engine::Seconds(_animatorTimer);
    if (auto* animator = _animator.Get()) animator->SetEnabled(true);
}

void Diamond::PickUp() {
    if (_pickedUp) return;
    FindCollaborators();  // a touch may come before Start, on the frame the diamond is made
    releasedCrystal.Invoke();
    if (_canFall) {
        KnockLoose();
    } else {
        FinalEffect(true);
    }
}

void Diamond::KnockLoose() {
    engine::SceneObject& self = Object();
    self.SetParent(nullptr);
    self.SetLayer(LooseLayer);
    self.SetTag("Untagged");
    auto& body = self.AddComponent<engine::RigidBody>();
    body.SetMass(1);
    body.SetDrag(0);
    body.SetAngularDrag(9);
    body.SetUseGravity(true);
    body.SetKinematic(false);
    // Along its own axes: a diamond is placed facing back along the road, so it hops on ahead.
    body.AddForce(self.Forward() * -KnockBack);
    body.AddForce(self.Up() * KnockUp);
    body.AddTorque(self.Up() * static_cast<float>(engine::Random::Range(0, MaxKnockTorque)));
    body.AddTorque(self.Right() * static_cast<float>(engine::Random::Range(0, MaxKnockTorque)));
    if (auto* blade = level::Stick::Instance.Get()) blade->SetDrag(BladeDragOnKnock);
    _pickedUp = true;
    _loose = true;
}

void Diamond::OnTriggerEnter(engine::Collider& other) {
    // Only a loose diamond lands; one lying in place never counts against the road under it.
    if (!_loose || _collected || !other.IsTrigger() || !other.Object().CompareTag("Ground")) return;
    FinalEffect(false);
}

void Diamond::FinalEffect(bool haptic) {
    if (_collected) return;
    _collected = true;
    engine::Preferences::SetInt(DiamondProperty, engine::Preferences::GetInt(DiamondProperty, 0) + 1);
    if (engine::SceneObject* counter = _counterObj.Get()) {
        counter->SetParent(nullptr);
        counter->SetLocalRotation(engine::Quat::Identity());
        counter->SetActive(true);
    }
    if (auto* pool = _particleController.Get()) pool->PlayParticle(Object().Position());
    if (auto* sound = _soundController.Get()) sound->CrystalSound(haptic);
    _pickedUp = true;
    // Its triggers go with it, so a strip of ground it rolls on cannot count it again.
    for (auto* collider : Object().GetComponents<engine::Collider>()) collider->SetEnabled(false);
    if (engine::SceneObject* look = _diamondObj.Get()) {
        look->SetActive(false);
    } else {
        // Without a separate look the renderers go; the object stays, for what it still runs (a burst).
        for (auto* renderer : Object().GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(false);
    }
}

}  // namespace game::obstacles
