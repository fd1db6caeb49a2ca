/*
 * Breaks a box on the hero's first touch, if the wheel has no reward yet. Breaking scatters
 * diamonds and box parts, plays the effects and reports the box's reward to the wheel, which keeps
 * the first one it gets. A max box then breaks the boxes in its list through the same method and
 * lets the wheel parts fall.
 */
#include "game/finish/FerrisWheelBox.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FerrisWheelFinish.h"
#include "game/finish/FinishReward.h"
#include "game/sound/SoundController.h"

namespace game::finish {

void FerrisWheelBox::Start() {
    _random.Seed(PlaceSeed(Object().Position()));
    if (engine::SceneObject* sound = engine::Find("SoundController")) _soundController = sound->GetComponent<sound::SoundController>();
}

void FerrisWheelBox::OnTriggerEnter(engine::Collider& other) {
    if (_finished || !other.Object().CompareTag("Player")) return;
    if (auto* wheel = _ferrisWheelFinish.Get(); wheel != nullptr && wheel->CanBreakBox()) Break();
    // Set even when the wheel refused the break, so a box gets one touch in all.
    _finished = true;
}

void FerrisWheelBox::Break() {
    if (_broken) return;
    // Set before any work, because a max box further down can lead back to this box while it is
    // still breaking.
    _broken = true;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    const engine::Vec3 spawn = _diamondSpawnPoint ? _diamondSpawnPoint->Position() : Object().Position();
    if (_diamondPrefab) {
        for (int i = 0; i < _diamondsToSpawn; ++i) {
            // Each axis shifts by up to 5 on its own, so the diamonds fill a cube around the spawn
            // point rather than a sphere.
            const engine::Vec3 at = spawn + engine::Vec3{_random.Range(-Spread, Spread), _random.Range(-Spread, Spread),
                                                         _random.Range(-Spread, Spread)};
            engine::SceneObject& diamond = engine::Instantiate(_diamondPrefab, at, engine::Quat::Identity());
            if (auto* body = diamond.GetComponent<engine::RigidBody>()) body->AddTorque(diamond.Forward() * SpinImpulse, engine::ForceMode::Impulse);
        }
    }
    for (const auto& ref : _boxParts) {
        engine::SceneObject* part = ref.Get();
        if (part == nullptr) continue;
        // Detached first, so that the part no longer follows the box once physics moves it.
        part->SetParent(nullptr);
        if (auto* body = part->GetComponent<engine::RigidBody>()) {
            body->SetKinematic(false);
            body->AddTorque(part->Forward() * SpinImpulse, engine::ForceMode::Impulse);
        }
    }
    if (auto* p = _particle.Get()) p->Play();
    if (auto* p = _particle2.Get()) p->Play();
    if (auto* sound = _soundController.Get()) sound->PlayLandingFinishSound();
    ShakeCamera();
    if (auto* animator = _mainAnimator.Get()) animator->SetEnabled(false);
    // Must stay ahead of the loop over the other boxes. Their Break calls report rewards too, and
    // the wheel ignores them only because this box's reward is already in.
    if (auto* wheel = _ferrisWheelFinish.Get()) wheel->SetReward(_boxReward);
    if (!_maxBox) return;
    for (const auto& box : _allBoxes) {
        if (auto* b = box.Get()) b->Break();
    }
    // At most the first three parts are released. The second and third also get opposite spins,
    // but only if three are listed: with two, both just fall.
    for (std::size_t i = 0; i < _whellParts.size() && i < 3; ++i) {
        if (auto* part = _whellParts[i].Get()) part->SetKinematic(false);
    }
    if (_whellParts.size() >= 3) {
        if (auto* part = _whellParts[1].Get()) part->AddTorque(part->Object().Right() * SpinImpulse, engine::ForceMode::Impulse);
        if (auto* part = _whellParts[2].Get()) part->AddTorque(part->Object().Right() * -SpinImpulse, engine::ForceMode::Impulse);
    }
}

}  // namespace game::finish
