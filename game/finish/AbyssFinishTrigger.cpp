/*
 * Ends the fall at the first touch of hero or blade: the stick is halted, the camera is moved, and
 * listeners of Finished are told last.
 */
#include "game/finish/AbyssFinishTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/finish/CircleController.h"
#include "game/hero/CamMove.h"
#include "game/hero/Stick.h"

namespace game::finish {

void AbyssFinishTrigger::Start() {
    if (engine::SceneObject* camera = engine::Find("CameraHolder")) _camera = camera->GetComponent<level::CamMove>();
    if (engine::SceneObject* stick = engine::Find("Stick")) _stick = stick->GetComponent<level::Stick>();
}

void AbyssFinishTrigger::OnTriggerEnter(engine::Collider& other) {
    // Hero and blade may both touch the trigger; the flag lets only the first contact through.
    if (_done || !IsHeroOrBlade(other)) return;
    _done = true;
    if (auto* stick = _stick.Get()) {
        stick->SetEnabled(false);
        stick->StopAllRoutines();
        // A kinematic body no longer answers to gravity or collisions, so the blade stays where it
        // stopped.
        stick->Rigidbody().SetKinematic(true);
    }
    if (auto* camera = _camera.Get()) camera->SetAbyssCameraPosition2();
    Finished.Invoke();
    // Removes this component only, once its listeners have run.
    engine::Destroy(*this);
}

}  // namespace game::finish
