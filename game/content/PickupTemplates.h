#pragma once
// The pick-ups as they stand in a level: diamonds (in place or ready to be knocked loose), the chest-room
// key, the big crystal, the dice, and the scene's pool of collection sparkles.
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::content {

struct DiamondOptions {
    bool canFall = false;     // a touch knocks it loose to hop on along the road
    float idleDelay = 0;      // seconds before its spin starts
    float size = 1;
};
// A diamond tagged "Diamond" at the local position; it faces back along the road.
engine::SceneObject& AddPickupDiamond(engine::SceneObject& root, engine::Vec3 local, DiamondOptions options = {});

// The chest-room key the map builder puts on a block's key point.
const engine::Template& ChestRoomKeyTemplate();

// A big crystal that bursts into little diamonds, at the local position.
engine::SceneObject& AddBigCrystal(engine::SceneObject& root, engine::Vec3 local);

// A dice on top of `obstacle` (which carries the full-cut reaction), at the local position.
engine::SceneObject& AddDice(engine::SceneObject& obstacle, engine::Vec3 local);

// "DiamondParticleController" with the sparkle that its pool copies.
engine::SceneObject& DiamondParticlePool();

}  // namespace game::content
