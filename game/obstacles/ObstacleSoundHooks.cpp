/*
 * Each hook method names a clip and leaves the rest to Play, which gets the player from
 * FindObstacleSound and does nothing if there is none.
 */
#include "game/obstacles/ObstacleSoundHooks.h"

#include "game/obstacles/InteractiveObstacleSound.h"

namespace game::obstacles {

void ObstacleSoundHook::Start() { _soundController = FindObstacleSound(); }

void ObstacleSoundHook::Play(int clip) {
    // Animation events may fire before Start on the first frame.
    if (!_soundController) _soundController = FindObstacleSound();
    // The two-argument PlaySound puts its DefaultVolume in place of the volume given, so 0.5 is
    // asked for and 0.25 is used.
    if (auto* sound = _soundController.Get()) sound->PlaySound(clip, HookVolume);
}

void CanonShotSound::PlaySound() { Play(InteractiveObstacleSound::CannonShot); }

void FireWorkSound::PlayWick() { Play(InteractiveObstacleSound::Wick); }
void FireWorkSound::PlayFireworks() { Play(InteractiveObstacleSound::Fireworks); }
void FireWorkSound::PlayFireworksStartFlew() { Play(InteractiveObstacleSound::PetardFlew); }
void FireWorkSound::PlayFireworksLaunch() { Play(InteractiveObstacleSound::RocketLaunch); }

// The gas bottle shares its clips with the fireworks and the cannon.
void GasBottleSound::PlaySound() { Play(InteractiveObstacleSound::RocketLaunch); }
void GasBottleSound::PlayShot() { Play(InteractiveObstacleSound::CannonShot); }

}  // namespace game::obstacles
