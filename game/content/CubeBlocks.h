#pragma once
// The cube template and the blocks built from it. Cubes sit centred on z = 0 (a cut splits them into
// halves at ±z), one unit wide and tall, two deep.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/cutting/ColorsHolder.h"

namespace game::content {

inline constexpr float CubeSize = 1.0f;
inline constexpr float CubeDepth = 2.0f;

// One cuttable cube: a rim-tinted box with a trigger collider and CutableObject.
const engine::Template& CutableCube();

enum class BlockShape { Wall, Stairs, Pyramid, Tower };

struct BlockSpec {
    BlockShape shape = BlockShape::Wall;
    int columns = 6;   // along x
    int rows = 8;      // along y
    bool cloningNeeded = true;
    bool colourByHeight = true;
    bool emojiGroup = false;
};

// The cells a block of that shape fills, as local cube centres (bottom row at y = 0.5).
std::vector<engine::Vec3> BlockCells(const BlockSpec& spec);

// A block whose cubes are its own children (built at once).
engine::SceneObject& CubeBlock(const std::string& name, const BlockSpec& spec, engine::Vec3 position);
// A block whose cubes come from "PoolOfCubes" when it is created.
engine::SceneObject& BakedCubeBlock(const std::string& name, const BlockSpec& spec, engine::Vec3 position);
// "PoolOfCubes" with its start stock of cubes.
engine::SceneObject& CubePool(int startCount);
// The scene's colour pairs for blocks.
engine::SceneObject& BlockColours();

}  // namespace game::content
