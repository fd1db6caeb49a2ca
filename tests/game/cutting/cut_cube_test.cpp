/*
 * Checks what happens when the blade touches a cube: the cube is marked as cut, counted, split
 * into two halves and later destroyed. Each test builds a CutScene, places cubes and steps the
 * world so that they register, then moves the blade onto them with PassThrough and lets physics
 * report the contact. Results are read from the cube itself, the level's progress counter and the
 * slider. Further tests cover the counter that tells an obstacle its last cube is cut, and the
 * cost of registering many cubes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CubeBlocks.h"
#include "game/content/CutMaterials.h"
#include "game/cutting/CutableObject.h"
#include "game/cutting/IAllCubesCut.h"
#include "game/obstacles/ObstacleCubeCounter.h"
#include "tests/game/cutting/CutScene.h"

namespace {

using game::level::CutableObject;

// The cloning flag sets two things together: whether a cut makes a stay-half and whether that half
// stays under the parent. Both are set before the first step, ahead of any cut.
engine::SceneObject& PlaceCube(engine::Vec3 position, engine::SceneObject* parent = nullptr, bool cloning = true) {
    auto& cube = engine::Instantiate(game::content::CutableCube(), parent);
    cube.SetPosition(position);
    auto& cutable = *cube.GetComponent<CutableObject>();
    cutable.SetCloningNeeded(cloning);
    cutable.SetStayInParent(cloning);
    return cube;
}

// The stay-halves made by cuts: copies of the cube on the cut-piece layer.
int CountStayHalves() {
    int n = 0;
    engine::World::Require().ForEachObject([&](engine::SceneObject& o) {
        // A flying half is on the same layer and may carry "(Clone)" in its name as well, but it
        // keeps its CutableObject. The missing component is what marks a stay-half.
        if (o.Name().find("(Clone)") != std::string::npos && o.Layer() == CutableObject::CutPieceLayer &&
            o.GetComponent<CutableObject>() == nullptr && o.GetComponent<engine::MeshRenderer>() != nullptr) {
            ++n;
        }
    });
    return n;
}

TEST(CutCube, IsCutOnceByPlayerAndCountedInTheLevel) {
    tests::CutScene scene;
    auto& a = PlaceCube({0, 0.5f, 0});
    PlaceCube({5, 0.5f, 0});
    // Lets the cubes register with the level before the blade exists, so the total is known before
    // the first cut.
    scene.harness.Step(2);
    EXPECT_EQ(scene.progress->TotalCubes(), 2);

    auto& blade = scene.Blade();
    scene.PassThrough(blade, {0, 0.5f, 0});
    EXPECT_TRUE(a.GetComponent<CutableObject>()->Cut());
    EXPECT_EQ(scene.progress->CurrentCubes(), 1);
    EXPECT_EQ(scene.slider->CurrentValue(), 1);

    // Leaving and entering again does not cut the same cube twice.
    scene.PassThrough(blade, {-100, -100, 0});
    // Goes to where the cube is now, since its flying half has moved since the cut.
    scene.PassThrough(blade, a.Position());
    EXPECT_EQ(scene.progress->CurrentCubes(), 1);
}

TEST(CutCube, OtherTagsDoNotCut) {
    tests::CutScene scene;
    auto& cube = PlaceCube({0, 0.5f, 0});
    auto& blade = scene.Blade();
    blade.SetTag("Untagged");
    scene.harness.Step(1);
    scene.PassThrough(blade, {0, 0.5f, 0});
    EXPECT_FALSE(cube.GetComponent<CutableObject>()->Cut());
    EXPECT_EQ(scene.progress->CurrentCubes(), 0);
}

TEST(CutCube, SplitsIntoAFlyingHalfAndAStayHalfMirroredAboutZero) {
    tests::CutScene scene;
    auto& block = engine::CreateObject("Block");
    auto& cube = PlaceCube({2, 0.5f, 0}, &block);
    // Read before the cut, because the cut halves the cube's own scale.
    const float depth = cube.LocalScale().z;
    auto& blade = scene.Blade();
    scene.harness.Step(1);
    scene.PassThrough(blade, {2, 0.5f, 0}, 4);

    const float half = depth * 0.5f;
    EXPECT_FLOAT_EQ(cube.LocalScale().z, half);
    EXPECT_EQ(cube.Parent(), nullptr);
    auto* body = cube.GetComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsDynamic());
    EXPECT_FLOAT_EQ(body->Mass(), 1);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 9);
    auto* box = cube.GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_FLOAT_EQ(box->Size().x, CutableObject::CutColliderSize);
    EXPECT_EQ(cube.Layer(), CutableObject::CutPieceLayer);  // no blade arming: cut pieces ignore each other
    // Pushed backwards (−z) and up.
    EXPECT_LT(body->Velocity().z, 0);

    engine::SceneObject* stay = nullptr;
    // The cube has left the block by now, as checked above, so the child found here is the
    // stay-half and not the original.
    for (int i = 0; i < block.ChildCount(); ++i) stay = &block.Child(i);
    ASSERT_NE(stay, nullptr) << "the stay-half keeps the block as its parent";
    // Dividing by 1.9 instead of 2 leaves a narrow gap between the halves. For a depth of 1 each
    // half is 0.5 deep and its centre sits at 0.263 instead of 0.25, so the halves start about
    // 0.026 apart.
    EXPECT_NEAR(stay->Position().z, half / 1.9f, 1e-4);
    EXPECT_FLOAT_EQ(stay->LocalScale().z, half);
    EXPECT_EQ(stay->Layer(), CutableObject::CutPieceLayer);
    EXPECT_EQ(stay->GetComponent<CutableObject>(), nullptr);
    EXPECT_FALSE(stay->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_TRUE(stay->GetComponent<engine::RigidBody>()->IsKinematic());
    EXPECT_EQ(stay->GetComponent<engine::MeshRenderer>()->SharedMaterial(), game::content::Materials().stayHalf);
    // The flying half started at −half/1.9: it moved backwards from there.
    EXPECT_LT(cube.Position().z, 0);
}

TEST(CutCube, OptimizedSlicingOnlyPushesAndCounts) {
    tests::CutScene scene({.optimizedSlicing = true});
    auto& cube = PlaceCube({0, 0.5f, 0});
    const engine::Vec3 scale = cube.LocalScale();
    auto& blade = scene.Blade();
    scene.harness.Step(1);
    scene.PassThrough(blade, {0, 0.5f, 0}, 4);
    EXPECT_TRUE(cube.GetComponent<CutableObject>()->Cut());
    // The cube keeps its full depth, where an ordinary cut would have halved it.
    EXPECT_FLOAT_EQ(cube.LocalScale().z, scale.z);
    EXPECT_EQ(CountStayHalves(), 0);
    EXPECT_EQ(scene.progress->CurrentCubes(), 1);
}

TEST(CutCube, WithoutProgressSliderCutsAreNotCounted) {
    tests::CutScene scene({.progressSlider = false});
    auto& cube = PlaceCube({0, 0.5f, 0});
    auto& blade = scene.Blade();
    scene.harness.Step(1);
    scene.PassThrough(blade, {0, 0.5f, 0});
    EXPECT_TRUE(cube.GetComponent<CutableObject>()->Cut());
    // The total still includes the cube, because registering does not need the slider. Only the
    // count of cuts stays at 0.
    EXPECT_EQ(scene.progress->CurrentCubes(), 0);
    EXPECT_EQ(scene.progress->TotalCubes(), 1);
}

TEST(CutCube, IsDestroyedThreeSecondsAfterTheCutWithoutAPool) {
    tests::CutScene scene;
    auto& cube = PlaceCube({0, 0.5f, 0}, nullptr, false);
    // A reference that turns false once the object is destroyed. The plain reference to the cube
    // must not be used after that point.
    const engine::Ref<engine::SceneObject> handle(&cube);
    auto& blade = scene.Blade();
    scene.harness.Step(1);
    scene.PassThrough(blade, {0, 0.5f, 0}, 4);
    // At most 4 + 150 = 154 steps have passed since the cut, about 2.6 s. The 40 below bring it to
    // at least 190, about 3.2 s, so the two checks lie on either side of the three seconds.
    scene.harness.Step(150);  // 2.5 s
    EXPECT_TRUE(handle);
    scene.harness.Step(40);
    EXPECT_FALSE(handle);
}

// A component, so that the counter can reach it through the obstacle object. It counts its calls
// instead of setting a flag, which lets a repeated reaction show.
class CountingReaction final : public engine::Behaviour, public game::obstacles::IAllCubesCut {
public:
    void FullyCut() override { ++calls; }
    int calls = 0;
};

TEST(ObstacleCubeCounter, TellsTheReactionOnTheLastCutAndNeverAgain) {
    tests::CutScene scene;
    auto& obstacle = engine::CreateObject("Obstacle");
    auto& reaction = obstacle.AddComponent<CountingReaction>();
    auto& counter = obstacle.AddComponent<game::obstacles::ObstacleCubeCounter>();
    counter.allCubesCutObject = &obstacle;
    // Two of the cubes hang one level deeper, so the expected count of 3 holds only if the counter
    // searches below its direct children.
    auto& inner = engine::CreateObject("Inner", &obstacle);
    std::vector<engine::SceneObject*> cubes{&PlaceCube({0, 0.5f, 0}, &obstacle), &PlaceCube({3, 0.5f, 0}, &inner),
                                            &PlaceCube({6, 0.5f, 0}, &inner)};
    auto& outsider = PlaceCube({9, 0.5f, 0});
    scene.harness.Step(1);
    EXPECT_EQ(counter.CubeCount(), 3);

    auto& blade = scene.Blade();
    // Each cube's position is read just before its pass. Two cuts take the counter from 3 to 1, so
    // the reaction must still be silent.
    for (int i = 0; i < 2; ++i) scene.PassThrough(blade, cubes[static_cast<std::size_t>(i)]->Position(), 4);
    EXPECT_EQ(reaction.calls, 0);
    scene.PassThrough(blade, cubes[2]->Position(), 4);
    EXPECT_EQ(reaction.calls, 1);
    scene.PassThrough(blade, outsider.Position(), 4);
    EXPECT_EQ(reaction.calls, 1) << "a cube outside the obstacle is not its cube";
    // Called directly with no cubes left to remove, which an outsider's cut alone would not test.
    counter.RemoveCube();
    EXPECT_EQ(reaction.calls, 1) << "a removal past the last cube does not replay the reaction";
}

TEST(CutCube, RegisteringCubesLooksTheLevelUpOnceNotOncePerCube) {
    // Scene walks while the cubes of a level register: the same for 20 cubes and for 400.
    const auto walksToRegister = [](int cubes) {
        // Each call has its own scene, gone when the call returns, so the 400 cubes are measured
        // in a fresh world and not on top of the first 20.
        tests::CutScene scene;
        // Rows of 20, one unit apart: cube 399 lands at x = 19 and y = 0.5 + 19 = 19.5.
        for (int i = 0; i < cubes; ++i) PlaceCube({static_cast<float>(i % 20), 0.5f + static_cast<float>(i / 20), 0});
        // Taken after the cubes are placed, so only walks made during the step, when they
        // register, are counted.
        const std::uint64_t before = engine::World::Require().SceneWalks();
        scene.harness.Step(1);
        EXPECT_EQ(scene.progress->TotalCubes(), cubes);
        return engine::World::Require().SceneWalks() - before;
    };
    const std::uint64_t few = walksToRegister(20);
    const std::uint64_t many = walksToRegister(400);
    // Two extra walks are tolerated. One lookup per cube would add about 380 and fail clearly.
    EXPECT_LE(many, few + 2) << few << " walks for 20 cubes, " << many << " for 400";
}

}  // namespace
