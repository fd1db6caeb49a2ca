// The break push: a blade that breaks on a dangerous obstacle and still points forward is sent on,
// pushed forward and spun forward from rest, so it falls past the danger.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using game::level::Control;
using game::level::Stick;

int BrokenPieces(game::testing::Game& game) {
    int pieces = 0;
    game.World().ForEachObject([&](engine::SceneObject& object) {
        if (object.CompareTag("GarbageBlade") && object.GetComponent<engine::RigidBody>() != nullptr) ++pieces;
    });
    return pieces;
}

TEST(BladeBreak, OnDangerTheRestIsPushedAndSpunForwardFromRest) {
    auto options = tests::HeroSceneOptions{};
    options.obstacleTag = "Danger";
    auto game = tests::HeroGame(options);
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
    game.Press().Step(2).StepPhysics(20).Release();
    int steps = 0;
    while (BrokenPieces(game) == 0 && ++steps < 400) game.StepPhysics(1);
    ASSERT_GT(BrokenPieces(game), 0) << "the blade never broke";
    // The break stops the blade, then its push acts on the next step: 140000 on 5000 for 0.02 s forward,
    // a torque of 10^7 on 10^6 for 0.02 s about its foot.
    game.StepPhysics(1);
    const engine::RigidBody& blade = Stick::Instance->Rigidbody();
    EXPECT_NEAR(blade.Velocity().x, 140000.0f * 0.02f / 5000.0f, 0.15f);
    EXPECT_NEAR(blade.AngularVelocity().z, -10000000.0f * 0.02f / 1000000.0f, 0.08f);
    EXPECT_FALSE(blade.IsKinematic());
}

}  // namespace
