// The push a cut gives its cube: backwards and up, twice as hard and on the colliding layer while the
// blade can drive in; and what that cut does to the blade: no braking in the drive-in phase.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/content/CubeBlocks.h"
#include "game/cutting/CutableObject.h"
#include "game/hero/Stick.h"
#include "tests/game/cutting/CutScene.h"

namespace {

using game::level::CutableObject;
using game::level::Stick;

struct Push {
    bool driveIn;
    float backwards;  // z speed right after the push (mass 1, one step of force)
    int layer;
    float bladeDrag;  // the blade's angular drag after the cut
};

TEST(CutPush, BackwardsAndUpTwiceAsHardInTheDriveInPhase) {
    constexpr float kStep = 0.02f;
    for (const Push push : {Push{false, -3000 * kStep, CutableObject::CutPieceLayer, 22},
                            Push{true, -6000 * kStep, 0, 0}}) {
        tests::CutScene scene;
        auto& bladeRoot = engine::CreateObject("Stick");
        bladeRoot.AddComponent<engine::RigidBody>().SetKinematic(true);
        auto& stick = bladeRoot.AddComponent<Stick>();
        auto& cube = engine::Instantiate(game::content::CutableCube());
        cube.SetPosition({0, 5, 0});
        scene.harness.Step(2);
        stick.CanDriveIn = push.driveIn;

        auto& blade = scene.Blade();
        scene.PassThrough(blade, cube.Position(), 1);
        auto* cutable = cube.GetComponent<CutableObject>();
        ASSERT_TRUE(scene.harness.RunUntil([&] { return cutable->Cut(); }, 10));
        scene.harness.Step(1);
        const auto* body = cube.GetComponent<engine::RigidBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(body->Velocity().z, push.backwards, 1.0f) << (push.driveIn ? "drive-in" : "ordinary");
        EXPECT_GT(body->Velocity().y, 0) << "pushed up";
        EXPECT_EQ(cube.Layer(), push.layer);
        EXPECT_NEAR(stick.Rigidbody().AngularDrag(), push.bladeDrag, 1e-3f);
    }
}

}  // namespace
