#pragma once
// Pieces that block templates are made of: the MapSegment marks, cube groups, hazards and pick-ups.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/content/CubeBlocks.h"
#include "game/level/MapSegment.h"

namespace game::content {

// A MapSegment on root with its "EndPos" child at (length, rise).
level::MapSegment& AddSegment(engine::SceneObject& root, float length, float rise = 0);
// The ground strip running up to this block ends here / the next one begins here (local x, y).
void AddMeshEnd(engine::SceneObject& root, engine::Vec3 local);
void AddMeshStart(engine::SceneObject& root, engine::Vec3 local);
void AddKeyPoint(engine::SceneObject& root, engine::Vec3 local);

// A group of cuttable cubes whose lower left corner is at local (x, y), coloured by height.
engine::SceneObject& AddCubes(engine::SceneObject& root, const BlockSpec& spec, engine::Vec3 corner, bool crystal = false);
// A solid slab tagged "Danger" (breaks the blade) from local x to x + length, height above y.
void AddDanger(engine::SceneObject& root, float x, float length, float height, float y = 0);
// A trigger tagged "Fail" covering local x .. x + length between y and y + height.
void AddFail(engine::SceneObject& root, float x, float length, float height, float y);
// A diamond pick-up tagged "Diamond" at the local position.
void AddDiamond(engine::SceneObject& root, engine::Vec3 local);

}  // namespace game::content
