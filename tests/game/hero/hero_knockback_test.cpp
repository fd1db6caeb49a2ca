// Knock-back and the continue: an obstacle that knocks the hero back acts once, throws the hero back and
// up and fails the level a second later; the continue puts the hero back, frozen until the next hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using game::level::Control;

TEST(HeroKnockback, ThrowsTheHeroBackAndUpOnceThenFailsASecondLater) {
    auto game = tests::HeroGame();
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    // The wait above ends on the first frame that finds the hero floored and not growing; these
    // further frames pass before its position is taken as the start.
    game.Step(30);
    Control& hero = *Control::Instance;
    const engine::Vec3 start = hero.Object().Position();
    auto& obstacle = engine::CreateObject("Punch");
    obstacle.SetTag("PowerObstacle");
    obstacle.SetPosition(start + engine::Vec3{0, 1, 0});
    // The box is centred one unit above the start and three units wide, so it reaches from 0.5
    // below to 2.5 above it and the hero overlaps it without moving. As a trigger it reports the
    // overlap but pushes nothing away, so the throw can't come from the two shapes being forced
    // apart.
    auto& trigger = obstacle.AddComponent<engine::BoxCollider>(engine::Vec3{3, 3, 3});
    trigger.SetTrigger(true);

    game.StepPhysics(3);
    EXPECT_FALSE(trigger.Enabled()) << "an obstacle knocks back once";
    EXPECT_FALSE(hero.CanTapToGrow);
    // The peak is kept rather than the last height, because the hero may already be falling again
    // by the tenth step.
    float highest = start.y;
    for (int i = 0; i < 10; ++i) {
        game.StepPhysics(1);
        highest = std::max(highest, hero.Object().Position().y);
    }
    EXPECT_LT(hero.Object().Position().z, start.z - 1) << "back, away from the road";
    EXPECT_GT(highest, start.y + 0.3f) << "and up";
    EXPECT_FALSE(hero.Failed()) << "the fail waits a second";

    auto* manager = game.Find<game::level::GameManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return hero.Failed(); }, 90));
    // Exactly one: the steps spent inside the box and the wait afterwards must not add a second
    // fail.
    EXPECT_EQ(manager->FailCount(), 1);
}

TEST(HeroContinue, PutsTheHeroBackFrozenOnZAndTiltUntilTheNextHold) {
    auto game = tests::HeroGame();
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
    Control& hero = *Control::Instance;
    hero.Fail();
    game.Step(5);
    hero.ReturnGame(false);
    auto* body = hero.GetComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    // The comparison is exact, so one flag too many fails as surely as one missing.
    EXPECT_EQ(body->Constraints(), engine::kFreezePositionZ | engine::kFreezeRotationX | engine::kFreezeRotationY);
    EXPECT_FALSE(hero.Failed());
    EXPECT_TRUE(hero.CanTapToGrow);
    // Taken after the return, so the check below measures drift, not where the hero was put.
    const engine::Vec3 put = hero.Object().Position();
    game.Step(60);
    EXPECT_LT(engine::Distance(hero.Object().Position(), put), 1e-4f) << "the hero stands still until the next hold";
    game.Press().Step(2).StepPhysics(8);
    EXPECT_TRUE(hero.IsGrowing()) << "the next hold grows a blade";
}

}  // namespace
