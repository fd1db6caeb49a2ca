/*
 * Pays one ring of the abyss on the first touch by the hero or blade. The touch latches the ring,
 * plays its sound and particles, shakes the camera, adds the award to the shared abyss total and
 * hides the ring. Each linked object is optional; a missing one skips just its own step.
 */
#include "game/finish/CircleController.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/finish/AbyssFinish.h"
#include "game/finish/FinishReward.h"
#include "game/hero/Stick.h"
#include "game/sound/SoundController.h"

namespace game::finish {

// Looks a single level up for the Stick, so a collider nested deeper under the blade's root does
// not count.
bool IsHeroOrBlade(const engine::Collider& other) {
    const engine::SceneObject& object = other.Object();
    if (object.CompareTag("Player")) return true;
    // The blade's colliders sit on its root or on the root's children.
    return object.GetComponent<level::Stick>() != nullptr ||
           (object.Parent() != nullptr && object.Parent()->GetComponent<level::Stick>() != nullptr);
}

void CircleController::OnTriggerEnter(engine::Collider& other) {
    if (_passed || !IsHeroOrBlade(other)) return;
    _passed = true;
    if (auto* trigger = _selfTrigger.Get()) trigger->SetEnabled(false);
    if (engine::SceneObject* sound = engine::Find("SoundController")) {
        if (auto* player = sound->GetComponent<sound::SoundController>()) player->PlayKeySound();
    }
    if (auto* particle = _particle.Get()) particle->Play();
    ShakeCamera();
    // Rings add up here: two rings of 10 raise the abyss award by 20.
    if (auto* abyss = _abyssFinish.Get()) abyss->_award += _award;
    if (auto* circle = _circle.Get()) circle->SetActive(false);
}

}  // namespace game::finish
