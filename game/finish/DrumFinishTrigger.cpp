/*
 * Hands the camera, the hero and the blade over to the drum. The trigger only turns the camera,
 * then switches off its own collider. Stopping the hero and attaching things to the drum are
 * separate public calls that the trigger does not make.
 */
#include "game/finish/DrumFinishTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/finish/CircleController.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::finish {

void DrumFinishTrigger::OnTriggerEnter(engine::Collider& other) {
    auto* own = GetComponent<engine::Collider>();
    // The collider's enabled state doubles as the once-only flag: it is switched off below, and a
    // further contact returns here.
    if (own == nullptr || !own->Enabled() || !IsHeroOrBlade(other)) return;
    if (engine::SceneObject* camera = engine::Find("CameraHolder")) {
        if (auto* rig = camera->GetComponent<level::CamMove>()) rig->SetDrumCameraPosition();
    }
    own->SetEnabled(false);
}

void DrumFinishTrigger::DisactiveHero() {
    engine::SceneObject* heroObject = engine::Find("Hero");
    auto* hero = heroObject != nullptr ? heroObject->GetComponent<level::Control>() : nullptr;
    if (hero == nullptr) return;
    // Routines are stopped as well as the component disabled, so none goes on steering the hero
    // while the drum holds it.
    hero->StopAllRoutines();
    hero->SetEnabled(false);
    if (auto* body = hero->GetComponent<engine::RigidBody>()) body->SetKinematic(true);
}

void DrumFinishTrigger::SetDrumAsStickParent() {
    engine::SceneObject* drum = _drumObj.Get();
    if (drum == nullptr) return;
    engine::SceneObject* nearest = nullptr;
    // Starting at the range limit leaves out blades 1000 or more away. With several in range the
    // closest wins, and on a tie the first one found.
    float best = BladeRange;
    for (engine::SceneObject* blade : engine::FindAllWithTag("BladeBuilder")) {
        const float d = engine::Distance(blade->Position(), drum->Position());
        if (d < best) {
            best = d;
            nearest = blade;
        }
    }
    // No blade near the drum: only the hero goes with it.
    if (nearest != nullptr) nearest->SetParent(drum);
    engine::SceneObject* hero = engine::Find("Hero");
    if (hero == nullptr) return;
    // The topmost object above the hero is moved, not the hero alone, so whatever the hero hangs
    // on comes along with it.
    engine::SceneObject& top = hero->Root();
    // A blade that still moves by itself would not turn with the drum.
    if (auto* stick = top.GetComponent<level::Stick>()) stick->ChangeRigidbodyKinematic(true);
    top.SetParent(drum);
}

}  // namespace game::finish
