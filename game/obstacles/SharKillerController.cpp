/*
 * Starts the push on each listed SharKiller that still exists, then asks the obstacle's sound for
 * the delayed thud.
 */
#include "game/obstacles/SharKillerController.h"

#include "game/obstacles/InteractiveObstacleSound.h"
#include "game/obstacles/SharKiller.h"

namespace game::obstacles {

void SharKillerController::Start() { _soundController = FindObstacleSound(); }

void SharKillerController::SetForce() {
    for (auto& killer : sharKillers) {
        if (auto* k = killer.Get()) k->SetForce();
    }
    // A sound that Start did not find gets a second lookup before the thud is given up.
    if (!_soundController) _soundController = FindObstacleSound();
    if (auto* sound = _soundController.Get()) sound->PlaySound(InteractiveObstacleSound::CauldronDown, ThudVolume, ThudDelay);
}

}  // namespace game::obstacles
