/*
 * Checks how ColorSet sorts a block's cubes into rows by height and tints each row between a
 * bottom and a top colour. Each test sets up a CutScene, builds a block of cubes at chosen heights
 * and steps one frame, since the rows and colours are read only after that step. Results are read
 * from the component's row lists and from the cubes' shared materials. The remaining cases cover a
 * block with no cubes, colours taken from a holder object, and rows that lose a destroyed cube.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/content/CubeBlocks.h"
#include "game/cutting/ColorSet.h"
#include "game/cutting/ColorsHolder.h"
#include "tests/game/cutting/CutScene.h"

namespace {

using game::level::ColorSet;

const engine::Color Bottom{1, 0, 0, 1};
const engine::Color Top{0, 0, 1, 1};

// The pointers belong to the world of the CutScene and are valid only while it lives. The cubes
// stay in creation order, so an index here names the same cube however ColorSet sorts its rows.
struct ColouredBlock {
    engine::SceneObject* block = nullptr;
    std::vector<engine::SceneObject*> cubes;
    ColorSet* colours = nullptr;
};

// Cubes stand 1.5 apart along x, so only their height can put them in one row. They are created
// before the ColorSet is added, so they are in place when it does its work in the next step.
ColouredBlock Build(const std::vector<float>& heights) {
    ColouredBlock b;
    b.block = &engine::CreateObject("Block");
    for (std::size_t i = 0; i < heights.size(); ++i) {
        auto& cube = engine::Instantiate(game::content::CutableCube(), b.block);
        cube.SetLocalPosition({static_cast<float>(i) * 1.5f, heights[i], 0});
        b.cubes.push_back(&cube);
    }
    b.colours = &b.block->AddComponent<ColorSet>(Bottom, Top, false);
    return b;
}

engine::Color Tint(engine::SceneObject& cube) {
    return cube.GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor("_ColorTint");
}

// Alpha is not compared. The tolerance absorbs rounding in blended colours.
void ExpectColour(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
}

TEST(ColorSet, RowsAreMeasuredAgainstTheHighestRemainingCube) {
    tests::CutScene scene;
    // 3.0 and 2.85 are one row; 2.7 is within 0.2 of 2.85 but not of 3.0, so it starts the next row.
    auto b = Build({3.0f, 2.85f, 2.7f, 1.0f});
    scene.harness.Step(1);

    // The four cubes give the rows {3.0, 2.85}, {2.7} and {1.0}.
    ASSERT_EQ(b.colours->list.size(), 3u);
    EXPECT_EQ(b.colours->list[0].size(), 2u);
    EXPECT_EQ(b.colours->list[1].size(), 1u);
    EXPECT_EQ(b.colours->list[1][0].Get(), b.cubes[2]);
    EXPECT_FLOAT_EQ(b.colours->Ymax, 3.0f);
    EXPECT_FLOAT_EQ(b.colours->Ymin, 1.0f);

    ExpectColour(Tint(*b.cubes[0]), Top);
    ExpectColour(Tint(*b.cubes[3]), Bottom);
    // The cube sits at (2.7 - 1.0) / (3.0 - 1.0) = 0.85 of the way up, which makes its colour 0.15
    // red and 0.85 blue.
    ExpectColour(Tint(*b.cubes[2]), engine::Lerp(Bottom, Top, (2.7f - 1.0f) / 2.0f));
    // A row shares one material.
    EXPECT_EQ(b.cubes[0]->GetComponent<engine::MeshRenderer>()->SharedMaterial(),
              b.cubes[1]->GetComponent<engine::MeshRenderer>()->SharedMaterial());
    EXPECT_EQ(b.cubes[0]->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor("_RimColor"), Tint(*b.cubes[0]));
}

// With Ymax equal to Ymin the height span is zero, so the usual fraction would be 0 / 0. The top
// colour is what such a block must get.
TEST(ColorSet, CubesAllAtOneHeightTakeTheTopColour) {
    tests::CutScene scene;
    auto b = Build({2.0f, 2.0f, 2.0f});
    scene.harness.Step(1);
    ASSERT_EQ(b.colours->list.size(), 1u);
    for (auto* cube : b.cubes) ExpectColour(Tint(*cube), Top);
}

TEST(ColorSet, EqualHeightsTradePlacesAtEveryPass) {
    // The passes swap equal neighbours too, so a row's order (and first cube) is not the order the
    // cubes were found in: two passes over {2, 2, 1} leave the second cube first.
    struct Case {
        std::vector<float> heights;
        std::vector<std::vector<int>> rows;  // indices of the cubes, row by row
    };
    // In the second case cubes 1, 0 and 3 share the row at height 3, in that order, and cube 2 is
    // alone in the row at height 1.
    const Case cases[] = {
        {{2, 2, 1}, {{1, 0}, {2}}},
        {{3, 3, 1, 3}, {{1, 0, 3}, {2}}},
        {{1, 2, 2}, {{1, 2}, {0}}},
    };
    for (const Case& c : cases) {
        tests::CutScene scene;
        auto b = Build(c.heights);
        scene.harness.Step(1);
        ASSERT_EQ(b.colours->list.size(), c.rows.size());
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            // Asserted before the loop so that a shorter row ends the test instead of being read
            // past its end.
            ASSERT_EQ(b.colours->list[r].size(), c.rows[r].size());
            for (std::size_t i = 0; i < c.rows[r].size(); ++i) {
                EXPECT_EQ(b.colours->list[r][i].Get(), b.cubes[static_cast<std::size_t>(c.rows[r][i])]) << "row " << r << " place " << i;
            }
            // listFirst has to follow the sorted order as well, so it names the first cube of the
            // row and not the first one created.
            EXPECT_EQ(b.colours->listFirst[r].Get(), b.colours->list[r][0].Get());
        }
    }
}

TEST(ColorSet, ABlockWithoutCubesDoesNothing) {
    tests::CutScene scene;
    auto b = Build({});
    scene.harness.Step(1);
    EXPECT_TRUE(b.colours->list.empty());
}

// Given no colours of its own, the ColorSet takes Color1 from the holder's second list and Color2
// from its first. Each list has one entry, so there is only one pair to take.
TEST(ColorSet, TakesAPairFromTheHolderCrossed) {
    tests::CutScene scene;
    const engine::Color first{0.1f, 0.2f, 0.3f, 1}, second{0.7f, 0.8f, 0.9f, 1};
    engine::CreateObject("ColorsHolder")
        .AddComponent<game::level::ColorsHolder>(std::vector<engine::Color>{first}, std::vector<engine::Color>{second});
    auto& block = engine::CreateObject("Block");
    auto& colours = block.AddComponent<ColorSet>();
    scene.harness.Step(1);
    ExpectColour(colours.Color1(), second);
    ExpectColour(colours.Color2(), first);
}

TEST(ColorSet, ClearListDropsDestroyedCubes) {
    tests::CutScene scene;
    auto b = Build({3.0f, 3.0f, 1.0f});
    scene.harness.Step(1);
    // Destroyed at once, which leaves the top row with a reference to a cube that is gone.
    // ClearList must drop that entry and leave the lower row alone.
    engine::DestroyImmediate(*b.cubes[1]);
    const auto& rows = b.colours->ClearList();
    EXPECT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[1].size(), 1u);
}

}  // namespace
