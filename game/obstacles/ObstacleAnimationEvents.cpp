/*
 * Ties the event names used in the animations to member functions, each entry given a component
 * type as well as a name. That is how CanonShotSound and GasBottleSound can both offer "PlaySound"
 * and play different clips. An obstacle method that an animation is to call by name needs its own
 * entry here.
 */
#include "game/obstacles/ObstacleAnimationEvents.h"

#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimationEvents.h"
#include "game/obstacles/CageAnimationEventMono.h"
#include "game/obstacles/EnemyKill.h"
#include "game/obstacles/FlyPlayer.h"
#include "game/obstacles/KillDeadZone.h"
#include "game/obstacles/ObstacleSoundHooks.h"
#include "game/obstacles/SharKillerController.h"

namespace game::obstacles {

void RegisterObstacleAnimationEvents() {
    // The lambda initialises a function-local static, so it runs on the first call only, and the
    // language makes concurrent first calls wait for it.
    static const bool registered = [] {
        using engine::AnimationEvents;
        AnimationEvents::Register<CageAnimationEventMono>("StartAnimation", &CageAnimationEventMono::StartAnimation);
        AnimationEvents::Register<CageAnimationEventMono>("FinishAnimation", &CageAnimationEventMono::FinishAnimation);
        AnimationEvents::Register<FlyPlayer>("FinishMove", &FlyPlayer::FinishMove);
        AnimationEvents::Register<EnemyKill>("ChangeNumber", &EnemyKill::ChangeNumber);
        AnimationEvents::Register<SharKillerController>("SetForce", &SharKillerController::SetForce);
        // The string has to match the event name in the animation letter for letter, odd spelling
        // included; renaming the method does not change it.
        AnimationEvents::Register<KillDeadZone>("KillDeadthZone", &KillDeadZone::KillDeadthZone);
        AnimationEvents::Register<CanonShotSound>("PlaySound", &CanonShotSound::PlaySound);
        AnimationEvents::Register<FireWorkSound>("PlayWick", &FireWorkSound::PlayWick);
        AnimationEvents::Register<FireWorkSound>("PlayFireworks", &FireWorkSound::PlayFireworks);
        AnimationEvents::Register<FireWorkSound>("PlayFireworksStartFlew", &FireWorkSound::PlayFireworksStartFlew);
        AnimationEvents::Register<FireWorkSound>("PlayFireworksLaunch", &FireWorkSound::PlayFireworksLaunch);
        AnimationEvents::Register<GasBottleSound>("PlaySound", &GasBottleSound::PlaySound);
        AnimationEvents::Register<GasBottleSound>("PlayShot", &GasBottleSound::PlayShot);
        return true;
    }();
    (void)registered;
}

}  // namespace game::obstacles
