#pragma once
// One throw at a finish, played headless from the moment the hero arrives: the hero is taken over by
// the finish zone, holds for a blade of the given length, and the aim bar is stopped where it gives
// the given force. Reports what the level paid and whether it ended at all, so the finishes can be
// measured and tested without a whole level in front of them.
#include <optional>

#include "engine/core/Template.h"
#include "game/testing/GameHarness.h"

namespace game::testing {

struct FinishThrow {
    float bladeLength = 30;
    float force = 100;
    float seconds = 20;  // of simulated time after the tap before the level counts as stuck
    int levelDiamonds = 0;  // collected in the level before the finish, for multiplier blocks
};

struct FinishOutcome {
    std::optional<int> reward;  // what the level controller accepted; none when the level never ended
    float seconds = 0;          // simulated time from the tap to the accepted win
    float bladeLength = 0;      // the blade actually grown
};

// The scene: a road, the finish template at x 0 with the road running into it as the map lays it, the
// aim bar, the hero just inside the finish zone and the camera rig.
Game FinishGame(const engine::Template& finish);
// Plays one throw in a scene made by FinishGame.
FinishOutcome PlayFinishThrow(Game& game, const FinishThrow& shot);
// Both, in a fresh scene.
FinishOutcome ThrowAt(const engine::Template& finish, const FinishThrow& shot);

}  // namespace game::testing
