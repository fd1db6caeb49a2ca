// The hold after a short blade: the old blade's far end must not stop the next growth.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/content/SandboxScene.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"
#include "game/testing/GameHarness.h"

namespace {

using game::level::Control;
using game::level::Stick;

game::testing::Game OpenSandbox() {
    game::content::SandboxOptions options;
    options.cubeBlocks = 0;
    options.danger = false;
    return game::testing::Game::WithScene(game::content::SandboxLevel(options));
}

bool Ready() {
    const Control& hero = *Control::Instance;
    return hero.Floored() && !hero.IsGrowing() && hero.Object().Parent() == nullptr;
}

// Holds, one physics step at a time, and fails when a step readies a blade without growing it.
::testing::AssertionResult GrowsEveryStep(game::testing::Game& game, int steps) {
    const engine::SceneObject* growing = game.Find("GrowingStick");
    game.Press();
    for (int step = 0; step < steps; ++step) {
        game.StepPhysics(1);
        const bool riding = Control::Instance->Object().Parent() == growing;
        if (riding && Control::Instance->CurrentLong == 0) {
            return ::testing::AssertionFailure() << "the blade was readied but did not grow at step " << step;
        }
    }
    return ::testing::AssertionSuccess();
}

class AfterABladeOf : public ::testing::TestWithParam<int> {};

TEST_P(AfterABladeOf, TheNextHoldGrowsFromItsFirstStepAndTheFarEndFollows) {
    auto game = OpenSandbox();
    ASSERT_TRUE(game.RunUntil(Ready, 240));
    game.Step(30);

    const int first = GetParam();
    ASSERT_TRUE(GrowsEveryStep(game, 3));
    ASSERT_TRUE(game.RunUntil([&] { return Control::Instance->CurrentLong >= static_cast<float>(first); }, 120));
    game.Release();
    const float firstLength = Stick::Instance->end->LocalPosition().y;
    ASSERT_TRUE(game.RunUntil(Ready, 600)) << "the hero never came to rest after the first blade";
    game.Step(30);
    ASSERT_TRUE(Ready());
    ASSERT_FALSE(Control::Instance->Failed());

    constexpr int kSecondSteps = 12;
    EXPECT_TRUE(GrowsEveryStep(game, kSecondSteps)) << "after a blade of " << firstLength;
    const float length = game.Find("GrowingStick")->LocalPosition().y;
    EXPECT_GE(length, static_cast<float>(kSecondSteps - 1));
    EXPECT_EQ(Stick::Instance->end->LocalPosition().y, length);
    game.Release();
}

// Short blades leave their far end where the hero's ceiling rays look on the next growth; 2 and 9 are
// outside that reach.
INSTANTIATE_TEST_SUITE_P(Lengths, AfterABladeOf, ::testing::Values(2, 3, 4, 5, 6, 7, 9));

}  // namespace
