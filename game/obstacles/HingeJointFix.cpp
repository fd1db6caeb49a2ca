/*
 * OnDisable swaps the current pose for the one Awake recorded, and the first Update afterwards
 * swaps it back; hasDisabled carries that request between them.
 */
#include "game/obstacles/HingeJointFix.h"

#include "engine/core/SceneObject.h"

namespace game::obstacles {

void HingeJointFix::Awake() {
    initialLocalRotation = Object().LocalRotation();
    initialLocalPosition = Object().LocalPosition();
}

void HingeJointFix::OnDisable() {
    localRotationOnDisable = Object().LocalRotation();
    localPositionOnDisable = Object().LocalPosition();
    Object().SetLocalRotation(initialLocalRotation);
    Object().SetLocalPosition(initialLocalPosition);
    hasDisabled = true;
}

void HingeJointFix::Update() {
    if (!hasDisabled) return;
    // Cleared so the restore happens once; otherwise each frame would pin the part to the old pose
    // and stop its swing.
    hasDisabled = false;
    Object().SetLocalRotation(localRotationOnDisable);
    Object().SetLocalPosition(localPositionOnDisable);
}

}  // namespace game::obstacles
