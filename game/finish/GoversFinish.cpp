/*
 * Sets the finish's gravity and moves the camera holder after a launched ball. Update does nothing
 * until SetNewCameraCondition has stored both camera and ball, and it stops moving the camera once
 * SetFinished(true) is called.
 */
#include "game/finish/GoversFinish.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/finish/AbyssFinish.h"
#include "game/hero/CamMove.h"

namespace game::finish {

void GoversFinish::Start() {
    engine::Physics::SetGravity({0, -80, 0});
    if (auto* stand = _circleStand.Get()) ClearBackgroundNear(stand->Position(), AbyssFinish::ClearRadius);
}

void GoversFinish::SetNewCameraCondition(engine::Transform& ball) {
    engine::SceneObject* camera = engine::Find("CameraHolder");
    if (camera == nullptr) return;
    _cameraObj = camera;
    _target = &ball;
    // Disabled so that the hero's rig does not steer the holder against Update.
    if (auto* rig = camera->GetComponent<level::CamMove>()) rig->SetEnabled(false);
}

void GoversFinish::Update() {
    engine::SceneObject* camera = _cameraObj.Get();
    if (camera == nullptr || _finished || !_target) return;
    camera->SetPosition(engine::Lerp(camera->Position(), _target->Position(), Follow));
}

}  // namespace game::finish
