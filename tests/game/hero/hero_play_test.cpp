// One hold and release in the sandbox level, as a player plays it.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/content/SandboxScene.h"
#include "game/hero/Control.h"
#include "game/cutting/CuttingLevelProgress.h"
#include "game/hero/Stick.h"
#include "game/testing/GameHarness.h"

namespace {

using game::level::Control;
using game::level::Stick;

TEST(SandboxPlay, AHoldAndReleaseCutsABlockAndDrivesTheBladeIntoTheGround) {
    auto game = game::testing::Game::WithScene(game::content::SandboxLevel());
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
    game.HoldFor(18).Release();
    bool droveIn = false;
    game.RunUntil(
        [&] {
            const Stick& stick = *Stick::Instance;
            droveIn = droveIn || (stick.Rigidbody().IsKinematic() && stick.ZRot() < Stick::DriveInAngle &&
                                  stick.ZRot() > Stick::LowerAngleThreshold);
            return droveIn;
        },
        400);
    EXPECT_TRUE(droveIn);
    game.Step(120);
    const auto* progress = game.Find<game::level::CuttingLevelProgress>();
    EXPECT_GE(progress->CurrentCubes(), 5);
    EXPECT_LT(progress->CurrentCubes(), progress->TotalCubes());
    // The fall came to rest and the hero is free again, ready for the next hold.
    EXPECT_TRUE(game.Find("Hero")->Parent() == nullptr);
    EXPECT_FALSE(Control::Instance->Failed());
}

}  // namespace
