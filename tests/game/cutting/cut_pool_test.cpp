/*
 * Checks how a pool lends cubes, takes them back and makes more, and how baked blocks draw their
 * cubes from it. Each test creates a CutScene, makes a pool in it and steps the harness before
 * looking at the result. The lending tests call GetCube themselves and give cubes back through
 * RevertCube, while the cut test lets a block fetch its cube and sends a blade through it, so the
 * return follows from the cut. The progress of the scene shows which cubes count towards the
 * level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/content/CubeBlocks.h"
#include "game/cutting/CubesInfo.h"
#include "game/cutting/CutableObject.h"
#include "game/cutting/PoolOfCutableCubes.h"
#include "tests/game/cutting/CutScene.h"

namespace {

using game::level::CutableObject;
using game::level::PoolOfCutableCubes;

// The component lives on a scene object, so the tests create their CutScene before calling this
// and keep the reference no longer than the scene.
PoolOfCutableCubes& MakePool(int count) {
    return *game::content::CubePool(count).GetComponent<PoolOfCutableCubes>();
}

TEST(CubePool, LendsFreeCubesThenMakesNewOnesWithoutAPool) {
    tests::CutScene scene;
    auto& pool = MakePool(2);
    scene.harness.Step(1);
    EXPECT_EQ(pool.StoredCount(), 2);
    EXPECT_EQ(scene.progress->TotalCubes(), 0) << "cubes resting in the pool are not level cubes";

    auto& first = pool.GetCube();
    first.SetActive(true);
    auto& second = pool.GetCube();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(second.GetComponent<CutableObject>()->Pool());
    second.SetActive(true);

    // Both stored cubes are out by now, so this request has to make a third and the count goes
    // from 2 to 3.
    auto& extra = pool.GetCube();
    EXPECT_EQ(pool.CurrentCount(), 3);
    EXPECT_FALSE(extra.GetComponent<CutableObject>()->Pool()) << "a cube made on demand is destroyed after its cut";
}

TEST(CubePool, LendsTheEarliestMadeFreeCubeOnceAndNeverOneStillLent) {
    tests::CutScene scene;
    auto& pool = MakePool(3);
    scene.harness.Step(1);
    auto& block = engine::CreateObject("Block");
    std::vector<engine::SceneObject*> lent;
    for (int i = 0; i < 3; ++i) {
        auto& cube = pool.GetCube();
        cube.SetParent(&block, false);
        cube.SetActive(true);
        lent.push_back(&cube);
    }
    block.SetActive(false);  // its cubes are inactive in the hierarchy, yet still lent

    // Given back in the order 2, 0, 0 but lent again as 0, 2: the order of making decides, not the
    // order of return. If the second return of lent[0] counted, the next request would get it
    // again instead of lent[2].
    PoolOfCutableCubes::RevertCube(*lent[2]);
    PoolOfCutableCubes::RevertCube(*lent[0]);
    PoolOfCutableCubes::RevertCube(*lent[0]);  // given back twice, still lent once
    EXPECT_EQ(&pool.GetCube(), lent[0]) << "the earliest made comes first";
    EXPECT_EQ(&pool.GetCube(), lent[2]) << "a cube just lent is not lent again before it is used";
    // lent[1] was never given back, so no stored cube is left and a fourth is made.
    auto& made = pool.GetCube();
    EXPECT_NE(&made, lent[1]) << "the cube of the inactive block is not free";
    EXPECT_EQ(pool.CurrentCount(), 4);
}

TEST(CubePool, SkipsStoredCubesThatWereDestroyed) {
    tests::CutScene scene;
    auto& pool = MakePool(2);
    scene.harness.Step(1);
    auto& doomed = pool.GetCube();
    engine::DestroyImmediate(doomed);
    // The other stored cube meets this request, so nothing is made and the count stays at 2.
    auto& next = pool.GetCube();
    EXPECT_TRUE(next.GetComponent<CutableObject>()->Pool());
    EXPECT_EQ(pool.CurrentCount(), 2);
}

TEST(CubePool, ACutCubeComesBackAsAFreshWaitingCubeAndCountsAgain) {
    tests::CutScene scene;
    auto& pool = MakePool(1);
    // One pooled cube and a wall of one cell: the block can only be filled with that cube.
    auto& block = game::content::BakedCubeBlock("Block", {.shape = game::content::BlockShape::Wall, .columns = 1, .rows = 1},
                                                {0, 0, 0});
    scene.harness.Step(2);
    ASSERT_EQ(block.ChildCount(), 1);
    engine::SceneObject& cube = block.Child(0);
    // Scale and layer are read before the cut, to compare with the cube once it has been through
    // the pool.
    const engine::Vec3 scale = cube.LocalScale();
    const int layer = cube.Layer();
    EXPECT_EQ(scene.progress->TotalCubes(), 1);

    auto& blade = scene.Blade();
    scene.PassThrough(blade, cube.Position(), 4);
    // Moved far away so that the blade cannot touch the cube again during the wait.
    blade.SetPosition({-100, -100, 0});
    scene.harness.Step(200);  // past the 3 s of a cut piece

    EXPECT_FALSE(cube.ActiveSelf());
    EXPECT_EQ(cube.Parent(), &pool.Object());
    // What a cut changes must be undone on return: the cut flag, the added body, the collider's
    // trigger state and size, and the layer.
    auto& cutable = *cube.GetComponent<CutableObject>();
    EXPECT_FALSE(cutable.Cut());
    EXPECT_EQ(cube.GetComponent<engine::RigidBody>(), nullptr);
    auto* box = cube.GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_FLOAT_EQ(box->Size().x, 1.0f);
    EXPECT_EQ(cube.Layer(), layer);

    // The next block gets the same cube, whole again, and the level counts it.
    auto& next = game::content::BakedCubeBlock("Next", {.shape = game::content::BlockShape::Wall, .columns = 1, .rows = 1},
                                               {10, 0, 0});
    scene.harness.Step(2);
    ASSERT_EQ(next.ChildCount(), 1);
    EXPECT_EQ(&next.Child(0), &cube);
    EXPECT_FLOAT_EQ(cube.LocalScale().z, scale.z);
    // Two although only one cube exists: each use in a block is counted.
    EXPECT_EQ(scene.progress->TotalCubes(), 2);
    scene.PassThrough(blade, cube.Position(), 4);
    EXPECT_TRUE(cutable.Cut());
}

TEST(BakedBlock, PlacesPooledCubesAsRecorded) {
    tests::CutScene scene;
    auto& pool = MakePool(4);
    const game::content::BlockSpec spec{.shape = game::content::BlockShape::Pyramid, .columns = 4, .rows = 3};
    // The reference for the baked block, which stands 20 units away along x; hence local positions
    // are compared, child by child in the same order.
    auto& built = game::content::CubeBlock("Built", spec, {0, 0, 0});
    scene.harness.Step(1);

    auto& recorder = built.AddComponent<game::level::CubesInfo>();
    recorder.GetInformationAboutCubes();
    EXPECT_EQ(recorder.Count(), static_cast<int>(game::content::BlockCells(spec).size()));

    auto& baked = game::content::BakedCubeBlock("Baked", spec, {20, 0, 0});
    scene.harness.Step(1);
    ASSERT_EQ(baked.ChildCount(), built.ChildCount());
    for (int i = 0; i < baked.ChildCount(); ++i) {
        EXPECT_EQ(baked.Child(i).LocalPosition(), built.Child(i).LocalPosition());
        EXPECT_TRUE(baked.Child(i).ActiveInHierarchy());
    }
    // A lower bound, so it holds whether four cubes were enough or the pool had to make more.
    EXPECT_GE(pool.CurrentCount(), baked.ChildCount());
}

}  // namespace
