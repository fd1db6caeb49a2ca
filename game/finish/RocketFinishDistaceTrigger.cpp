/*
 * When a player collider enters, the mark reacts, switches itself off and is destroyed. Its reward
 * goes to the rocket finish, which keeps the highest one it is given.
 */
#include "game/finish/RocketFinishDistaceTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/finish/RocketFinish.h"

namespace game::finish {

void RocketFinishDistaceTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!Enabled() || !other.Object().CompareTag("Player")) return;
    // The first particle system decides the kind of mark: without it no reward is passed on, even
    // if the second is set.
    if (auto* parts1 = _parts1.Get()) {
        parts1->Play();
        if (auto* parts2 = _parts2.Get()) parts2->Play();
        if (auto* rocket = _rocketFinish.Get()) rocket->SetReward(_reward);
    } else if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(_finishMat);
    }
    // Counted once: the component goes, and is off until it does.
    SetEnabled(false);
    engine::Destroy(*this);
}

}  // namespace game::finish
