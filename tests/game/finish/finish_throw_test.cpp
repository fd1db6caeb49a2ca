// The aimed throw at the finishes, played from the hero's arrival to the paid win: a better aim never
// pays less and the top rewards are reachable; every throw ends the level, a stopped hero through the
// nearest finish object; the moving platform's parts move until the hero comes down onto them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "game/content/FinishBlocks.h"
#include "game/finish/FinishFallback.h"
#include "game/finish/MovingPlatformParts.h"
#include "game/testing/FinishTrial.h"

namespace {

using game::testing::FinishThrow;

struct Finish {
    const char* name;
    const engine::Template& (*make)();
    int levelDiamonds;
    int smallest;  // the first block or part
    int top;       // what a centred tap pays after a long enough blade
};

const Finish kFinishes[] = {{"row", game::content::SimpleFinishRow, 0, 10, 200},
                            {"multiplier row", game::content::MultiplierFinishRow, 20, 10, 5 * 20},
                            {"platform", game::content::MovingPlatformFinish, 0, 200, 1000}};

TEST(FinishAim, ABetterAimNeverPaysLessAndTheCentrePaysTheTop) {
    constexpr float kForces[] = {0, 40, 60, 80, 90, 100};
    for (const Finish& finish : kFinishes) {
        for (const float blade : {30.0f, 45.0f}) {
            int last = -1;
            for (const float force : kForces) {
                const auto outcome = game::testing::ThrowAt(
                    finish.make(), {.bladeLength = blade, .force = force, .levelDiamonds = finish.levelDiamonds});
                ASSERT_TRUE(outcome.reward.has_value()) << finish.name << ", blade " << blade << ", force " << force;
                EXPECT_GE(*outcome.reward, last) << finish.name << ", blade " << blade << ", force " << force;
                last = *outcome.reward;
            }
            if (blade >= 45) {
                EXPECT_EQ(last, finish.top) << finish.name;
            }
        }
    }
}

TEST(FinishAim, TheWeakestThrowPaysTheSmallestReward) {
    for (const Finish& finish : kFinishes) {
        const auto outcome = game::testing::ThrowAt(finish.make(), {.bladeLength = 30, .force = 0});
        EXPECT_EQ(outcome.reward, finish.smallest) << finish.name;
    }
}

struct Stall {
    const Finish* finish;
    float blade;
    float force;
    bool fallsBack;
};

// A throw that comes to rest off every finish object ends through the fallback; one that lands is paid
// by what it landed on, the fallback never stepping in while that finish is paid.
TEST(FinishFallback, AStoppedHeroGetsTheNearestFinishAndALandingKeepsItsOwn) {
    // A long blade thrown weakly sticks upright short of the row, the hero hanging on its top.
    for (const Stall stall : {Stall{&kFinishes[0], 50, 30, true}, Stall{&kFinishes[0], 30, 100, false},
                              Stall{&kFinishes[2], 30, 30, true}, Stall{&kFinishes[2], 30, 100, false}}) {
        auto game = game::testing::FinishGame(stall.finish->make());
        const auto outcome = game::testing::PlayFinishThrow(game, {.bladeLength = stall.blade, .force = stall.force});
        ASSERT_TRUE(outcome.reward.has_value()) << stall.finish->name << ", force " << stall.force;
        const auto* fallback = game.Find<game::finish::FinishFallback>();
        ASSERT_NE(fallback, nullptr);
        EXPECT_EQ(fallback->FellBack(), stall.fallsBack) << stall.finish->name << ", force " << stall.force;
        // Two seconds of rest, then the ending's own waits: well within the bound.
        if (stall.fallsBack) {
            EXPECT_GT(outcome.seconds, game::finish::FinishFallback::StoppedSeconds);
        }
    }
}

TEST(MovingPlatformFinish, ThePartsSwingUntilTheThrownHeroComesDownOntoThem) {
    auto game = game::testing::FinishGame(game::content::MovingPlatformFinish());
    game.Step(120);  // the hero has been placed on the finish point
    const auto parts = game.World().FindObjectsOfType<game::finish::MovingPlatformParts>();
    ASSERT_FALSE(parts.empty());
    const float before = parts.front()->Object().LocalPosition().x;
    game.Step(20);
    EXPECT_NE(parts.front()->Object().LocalPosition().x, before) << "the parts stand still before the throw";
    for (const auto* part : parts) EXPECT_TRUE(part->GetComponent<engine::Animator>()->Enabled());

    const auto outcome = game::testing::PlayFinishThrow(game, {.bladeLength = 40, .force = 90});
    ASSERT_TRUE(outcome.reward.has_value()) << "blade " << outcome.bladeLength << ", " << outcome.seconds << " s";
    EXPECT_GE(*outcome.reward, 800);
    int landed = 0;
    for (const auto* part : parts) {
        EXPECT_FALSE(part->GetComponent<engine::Animator>()->Enabled());
        landed += part->Landed() ? 1 : 0;
    }
    EXPECT_GE(landed, 1);
}

}  // namespace
