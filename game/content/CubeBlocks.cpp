/*
 * Builds the cuttable cubes, the blocks made of them and the scene objects that serve them. A
 * BlockSpec first goes through BlockCells, which turns shape, columns and rows into local cube
 * centres. CubeBlock then instantiates the cube template at each centre, while BakedCubeBlock only
 * records the places in a CubesInfo component. Both end with the same optional behaviours, so the
 * two kinds of block differ just in how their cubes come about.
 */
#include "game/content/CubeBlocks.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CutMaterials.h"
#include "game/cutting/ColorSet.h"
#include "game/cutting/CubesInfo.h"
#include "game/cutting/CutableObject.h"
#include "game/level/PlayingGroup.h"
#include "game/cutting/PoolOfCutableCubes.h"

namespace game::content {

namespace {

void BuildCube(engine::SceneObject& root) {
    root.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, Materials().cube);
    auto& box = root.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 1});
    box.SetTrigger(true);
    auto& cutable = root.AddComponent<level::CutableObject>();
    cutable.material = Materials().stayHalf;
    root.SetLocalScale({CubeSize, CubeSize, CubeDepth});
}

void AddBlockBehaviour(engine::SceneObject& block, const BlockSpec& spec) {
    if (spec.colourByHeight) block.AddComponent<level::ColorSet>();
    if (spec.emojiGroup) block.AddComponent<level::PlayingGroup>();
}

}  // namespace

const engine::Template& CutableCube() {
    static const engine::Template cube{"CutableCube", BuildCube};
    return cube;
}

// Walks the rows from the bottom up and keeps a cell when the shape's test passes. A spec with no
// rows or no columns gives an empty list, and so a block without cubes.
std::vector<engine::Vec3> BlockCells(const BlockSpec& spec) {
    std::vector<engine::Vec3> cells;
    for (int row = 0; row < spec.rows; ++row) {
        for (int column = 0; column < spec.columns; ++column) {
            bool filled = true;
            switch (spec.shape) {
                case BlockShape::Wall: break;
                // Integer division sets where a row starts, so the steps climb towards +x: with 6
                // columns and 8 rows, row 2 starts at 12 / 8 = 1 and row 7 at 42 / 8 = 5, a single
                // cube.
                case BlockShape::Stairs: filled = column >= row * spec.columns / std::max(spec.rows, 1); break;
                // Each side loses a column every two rows. With 6 columns, row 5 keeps columns 2
                // and 3 and row 6 keeps none, so the default 8 rows stand only 6 high.
                case BlockShape::Pyramid: filled = column >= row / 2 && column < spec.columns - row / 2; break;
                case BlockShape::Tower: filled = column < std::max(spec.columns / 3, 1); break;
            }
            if (filled) {
                // The half puts the centre mid-cell, so the block's origin is its lower corner at
                // the low-x end.
                cells.push_back({(static_cast<float>(column) + 0.5f) * CubeSize, (static_cast<float>(row) + 0.5f) * CubeSize, 0});
            }
        }
    }
    return cells;
}

engine::SceneObject& CubeBlock(const std::string& name, const BlockSpec& spec, engine::Vec3 position) {
    engine::SceneObject& block = engine::CreateObject(name);
    block.SetPosition(position);
    for (const engine::Vec3& cell : BlockCells(spec)) {
        engine::SceneObject& cube = engine::Instantiate(CutableCube(), &block);
        cube.SetLocalPosition(cell);
        if (auto* cutable = cube.GetComponent<level::CutableObject>()) {
            cutable->SetCloningNeeded(spec.cloningNeeded);
            cutable->SetStayInParent(spec.cloningNeeded);
        }
    }
    AddBlockBehaviour(block, spec);
    return block;
}

engine::SceneObject& BakedCubeBlock(const std::string& name, const BlockSpec& spec, engine::Vec3 position) {
    engine::SceneObject& block = engine::CreateObject(name);
    block.SetPosition(position);
    std::vector<level::CubesInfo::CubePlace> places;
    for (const engine::Vec3& cell : BlockCells(spec)) {
        places.push_back({&block, cell, engine::Quat::Identity(), {CubeSize, CubeSize, CubeDepth}, spec.cloningNeeded});
    }
    block.AddComponent<level::CubesInfo>(places);
    AddBlockBehaviour(block, spec);
    return block;
}

engine::SceneObject& CubePool(int startCount) {
    engine::SceneObject& pool = engine::CreateObject("PoolOfCubes");
    pool.AddComponent<level::PoolOfCutableCubes>(CutableCube(), startCount);
    return pool;
}

engine::SceneObject& BlockColours() {
    engine::SceneObject& holder = engine::CreateObject("ColorsHolder");
    holder.AddComponent<level::ColorsHolder>(
        std::vector<engine::Color>{{0.95f, 0.35f, 0.3f, 1}, {0.3f, 0.6f, 0.95f, 1}, {0.4f, 0.85f, 0.45f, 1}},
        std::vector<engine::Color>{{1.0f, 0.85f, 0.4f, 1}, {0.7f, 0.95f, 1.0f, 1}, {0.95f, 1.0f, 0.6f, 1}});
    return holder;
}

}  // namespace game::content
