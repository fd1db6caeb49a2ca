#pragma once
// The finish templates: the simple finish row (the finish zone, then landing blocks with rising rewards)
// and the moving platform (rewarded parts over a basin with a chest). They stand in every finish slot
// whose own mini-game is not built yet.
#include "engine/core/Template.h"
#include "game/content/FinishParts.h"
#include "game/content/LevelMap.h"

namespace game::content {

inline constexpr float FinishLength = 110;

const engine::Template& SimpleFinishRow();
// The row whose far blocks multiply the level's diamonds ("X2" to "X5").
const engine::Template& MultiplierFinishRow();
const engine::Template& MovingPlatformFinish();
// Every finish slot of the map builder filled with the two finishes above.
FinishSet GameFinishes();

}  // namespace game::content
