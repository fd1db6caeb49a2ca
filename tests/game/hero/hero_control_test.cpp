// The hero control: growth while holding, its limits, the release's torque schedule, air spin, fail.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "game/hero/Stick.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using game::level::Control;
using game::level::Stick;

// The height of GrowingStick inside its parent serves as the blade's length; CurrentLong must
// agree with it while the blade grows.
float BladeLength(game::testing::Game& game) { return game.Find("GrowingStick")->LocalPosition().y; }

// Lets the priming drop finish and the hero settle on the floor.
void Settle(game::testing::Game& game) {
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
}

class GrowthRate : public ::testing::TestWithParam<float> {};

TEST_P(GrowthRate, GrowsByTheRateEveryPhysicsStepOfTheHold) {
    auto fresh = tests::HeroGame();
    // Read when the hero starts, on the first frame.
    if (GetParam() != 1.0f) engine::Preferences::SetFloat("blade_growth_rate", GetParam());
    Settle(fresh);
    // Growth is already running when the first length is read, and only the difference is checked,
    // so the steps it took to begin do not matter: at rate 0.5 ten steps add 5.
    fresh.Press().Step(3);
    const float before = BladeLength(fresh);
    fresh.StepPhysics(10);
    EXPECT_NEAR(BladeLength(fresh) - before, 10 * GetParam(), 1e-3);
    EXPECT_NEAR(Control::Instance->CurrentLong, BladeLength(fresh), 1e-3);
}

// The test stores no rate for 1, so that case also covers a hero that starts without one being
// set.
INSTANTIATE_TEST_SUITE_P(Rates, GrowthRate, ::testing::Values(1.0f, 2.0f, 0.5f));

TEST(HeroGrowth, StopsBelowTheLongestBladeAndUnderACeiling) {
    auto open = tests::HeroGame();
    Settle(open);
    open.Press().Step(120);
    // The last step taken leaves the length under maxLong, and one more would reach or pass it.
    EXPECT_LT(Control::Instance->CurrentLong, Control::Instance->maxLong);
    EXPECT_GE(Control::Instance->CurrentLong + Control::Instance->BladeSpeedRate(), Control::Instance->maxLong);

    tests::HeroSceneOptions ceiling;
    ceiling.ceilingAbove = 12;
    // From here Control::Instance has to be the second game's hero, so nothing more can be asked
    // of the first one through it.
    auto covered = tests::HeroGame(ceiling);
    Settle(covered);
    covered.Press().Step(60);
    const float stopped = BladeLength(covered);
    // The ceiling is 12 above the feet: rays start 4 above the hero and see it closer than 2.
    EXPECT_LT(stopped, 8.0f);
    // 12 - 4 - 2 leaves about 6, midway between the two bounds.
    EXPECT_GT(stopped, 4.0f);
    covered.Step(30);
    EXPECT_EQ(BladeLength(covered), stopped);
    // The ceiling stops the length but not the hold: the hero still counts as growing while the
    // press lasts.
    EXPECT_TRUE(Control::Instance->IsGrowing());
}

TEST(HeroGrowth, AHoldInTheAirGrowsNothingAndItsReleaseChangesNothing) {
    auto game = tests::HeroGame();
    Settle(game);
    auto& hero = *game.Find("Hero");
    hero.SetPosition({0, 30, 0});
    game.Step(1);
    ASSERT_FALSE(Control::Instance->Floored());
    game.Press().Step(10).Release();
    EXPECT_FALSE(Control::Instance->IsGrowing());
    EXPECT_EQ(Control::Instance->CurrentLong, 0);
}

class TorqueSchedule : public ::testing::TestWithParam<int> {};

TEST_P(TorqueSchedule, PushesOverMoreStepsTheShorterTheBlade) {
    // Higher than the longest blade held for, about 45, so the blade does not reach the ground
    // while it is being pushed.
    auto game = tests::HeroGame(tests::Raised(70));
    Settle(game);
    game.Press().Step(2).StepPhysics(GetParam());
    auto& body = Stick::Instance->Rigidbody();
    body.SetRecordPushes(true);
    game.Release().StepPhysics(20);
    const float h = BladeLength(game);

    const double maxLong = Control::Instance->maxLong;
    // A blade of 20 gets 12 - 2 = 10 steps, one of 45 gets 7.5 rounded up to 8. Step 0 pushes with
    // nothing and is filtered out below, hence steps - 1 in the check.
    const int steps = static_cast<int>(std::ceil(12.0 - h / 10.0));  // i = 0 .. steps-1
    std::vector<double> torques;
    for (const auto& push : body.RecordedPushes()) {
        if (push.torque && push.value.z != 0) torques.push_back(push.value.z);
    }
    ASSERT_EQ(static_cast<int>(torques.size()), steps - 1) << "length " << h;
    for (std::size_t k = 0; k < torques.size(); ++k) {
        const double i = static_cast<double>(k + 1);
        // The push grows evenly with i, and a blade under 30 is pushed as if it were 30 long.
        EXPECT_NEAR(torques[k], -std::max<double>(h, 30) * i * 3000000.0 / maxLong, 1.0) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, TorqueSchedule, ::testing::Values(10, 20, 45));

TEST(HeroAirSpin, OneTapInTheWindowAfterAReleaseSpinsTheBladeOnce) {
    auto game = tests::HeroGame(tests::Raised(40));
    Settle(game);
    game.Press().Step(2).StepPhysics(20).Release();
    ASSERT_FALSE(Control::Instance->Floored());
    auto& body = Stick::Instance->Rigidbody();
    body.SetRecordPushes(true);
    game.Tap();
    EXPECT_GT(Control::Instance->SpinForceTimer(), 0.9f);
    game.Tap().StepPhysics(3);
    int spins = 0;
    for (const auto& push : body.RecordedPushes()) {
        // Only a push of about -10^7 or stronger counts as a spin; weaker ones, such as the
        // release's own, are passed over, and the 1 covers rounding.
        if (push.torque && push.value.z <= -1e7f + 1) ++spins;
    }
    EXPECT_EQ(spins, 1);
}

TEST(HeroAirSpin, ATapAfterTheWindowDoesNotSpin) {
    auto game = tests::HeroGame(tests::Raised(40));
    Settle(game);
    game.Press().Step(2).StepPhysics(20).Release().Step(30);
    const float before = Control::Instance->SpinForceTimer();
    game.Tap();
    // A tap that was taken would put the timer above 0.9, as in the test before.
    EXPECT_LT(Control::Instance->SpinForceTimer(), before + 0.1f);
}

TEST(HeroFail, FailsOnceAndNeverAfterAWin) {
    auto game = tests::HeroGame();
    Settle(game);
    auto* manager = game.Find<game::level::GameManager>();
    Control::Instance->Fail();
    Control::Instance->Fail();
    EXPECT_EQ(manager->FailCount(), 1);
    EXPECT_FALSE(Control::Instance->CanTapToGrow);

    auto won = tests::HeroGame();
    Settle(won);
    Control::Instance->SetFinished(true);
    Control::Instance->Fail();
    EXPECT_EQ(won.Find<game::level::GameManager>()->FailCount(), 0);
}

TEST(HeroFail, AContinueAfterAFailInTheMiddleOfAGrowthGrowsARealBladeNext) {
    auto game = tests::HeroGame();
    Settle(game);
    game.Press().Step(10);
    Control::Instance->Fail();
    // The release comes after the fail, so it cannot be what ends the growth in the usual way.
    // Whatever was left of it has to be gone after the continue, or the next hold could start from
    // a stale length.
    game.Release();
    Control::Instance->ReturnGame(false);
    game.Step(5);
    EXPECT_FALSE(Control::Instance->IsGrowing());
    EXPECT_EQ(Control::Instance->CurrentLong, 0);
    game.Press().Step(2).StepPhysics(8);
    // Eight steps at rate 1 give about 8; asking for 7 allows for one that did not count.
    EXPECT_GE(Control::Instance->CurrentLong, 7.0f);
    EXPECT_TRUE(Control::Instance->IsGrowing());
}

}  // namespace
