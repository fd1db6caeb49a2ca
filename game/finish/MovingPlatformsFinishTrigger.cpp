/*
 * Calls SetDrumCameraPosition on the camera holder's CamMove when a Player-tagged collider enters,
 * then disables its own collider so that later entries do not repeat it. The collider goes off
 * even if no camera was found.
 */
#include "game/finish/MovingPlatformsFinishTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/hero/CamMove.h"
#include "game/hero/Stick.h"

namespace game::finish {

void MovingPlatformsFinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.Object().CompareTag("Player") && GetComponent<level::Stick>() == nullptr) return;
    if (engine::SceneObject* holder = engine::Find("CameraHolder")) {
        if (auto* camera = holder->GetComponent<level::CamMove>()) camera->SetDrumCameraPosition();
    }
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace game::finish
