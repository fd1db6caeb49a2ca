/*
 * Freezes the platform finish when the hero enters: the blade found in Start is stopped and
 * disabled, then the listed part animators are switched off. A missing blade does not prevent the
 * rest.
 */
#include "game/finish/MovingPlatformDeadZone.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/animation/Animator.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::finish {

void MovingPlatformDeadZone::Start() {
    if (engine::SceneObject* stick = engine::Find("Stick")) _stick = stick->GetComponent<level::Stick>();
}

void MovingPlatformDeadZone::OnTriggerEnter(engine::Collider& other) {
    // Other Player-tagged colliders, without a Control, do not set it off.
    if (!other.Object().CompareTag("Player") || other.Object().GetComponent<level::Control>() == nullptr) return;
    if (auto* stick = _stick.Get()) {
        // An arming still running would set the drive-in again.
        stick->StopDriveInCoroutine();
        stick->CanDriveIn = false;
        stick->SetEnabled(false);
    }
    // Switches off its own trigger box, so the zone is not entered again.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    for (const auto& animator : _partsAnimators) {
        if (auto* a = animator.Get()) a->SetEnabled(false);
    }
}

}  // namespace game::finish
