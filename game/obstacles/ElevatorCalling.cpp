/*
 * CallElevator sets the animators going and then plays the motor and button sounds, which are
 * skipped when no sound object is found.
 */
#include "game/obstacles/ElevatorCalling.h"

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"
#include "game/obstacles/InteractiveObstacleSound.h"

namespace game::obstacles {

void ElevatorCalling::Start() { _soundController = FindObstacleSound(); }

void ElevatorCalling::CallElevator() {
    engine::SceneObject* root = Object().Parent();
    // A caller without a parent stands in as the root, so its own animators still get the trigger.
    if (root == nullptr) root = &Object();
    for (engine::Animator* animator : root->GetComponentsInChildren<engine::Animator>(true)) animator->SetTrigger(Call);
    // Looks again in case Start found nothing or has not run yet.
    if (!_soundController) _soundController = FindObstacleSound();
    if (auto* sound = _soundController.Get()) {
        sound->PlaySound(InteractiveObstacleSound::ElevatorMove, HookVolume);
        sound->PlaySound(InteractiveObstacleSound::ButtonPush, HookVolume);
    }
}

}  // namespace game::obstacles
