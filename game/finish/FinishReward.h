#pragma once
// The finish reward contract: every finish ends a won level by calling GameManager.FinalState on
// "GameManager" with its reward; multiplier finishes pay the level's diamonds times their factor.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

#include "game/level/LevelDiamonds.h"

namespace game::level {
class Control;
}

namespace game::finish {

using level::LevelDiamondsPrefs;

// "LevelDiamonds" (default 0) × multiplier, read now.
int MultipliedReward(int multiplier);
// The reward as the finish labels show it: decimal, or "X" and the multiplier.
std::string RewardLabelText(int reward, bool multiplication);
// False (with an error logged) when the scene has no level controller.
bool SendFinalState(int reward);
void ResetLevelDiamonds();
// The "Drag" shake of the main camera, when its object has an animator.
void ShakeCamera();
// A finale takes the hero over: freed from its blade (left behind), its routines stopped (no end-of-fall
// check frees it again later), its control off and its body kinematic.
void TakeOverHero(level::Control& hero);
// A seed for a finish's own random source, from where it stands: each finish object draws its own
// sequence, and the level's shared one is left as it was.
std::uint64_t PlaceSeed(engine::Vec3 position);
// The hero control of "Hero", or null.
level::Control* FindHero();

}  // namespace game::finish
