// The finish reward contract and the finishes that pay through it: the aim force from the handle, the
// simple block's fixed and multiplied rewards, one paying block per level, and the moving platform's
// reward that only rises.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/storage/Preferences.h"
#include "game/finish/FinalAimTask.h"
#include "game/finish/FinishReward.h"
#include "game/finish/MovingPlatform.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/SimpleFinish.h"
#include "game/level/GameManager.h"
#include "tests/game/level/FlowScene.h"

namespace {

using game::finish::SimpleFinish;

// Force is 100 × (1 − |x| / 400), so 200 either way gives 50. It is not held at zero past the
// ends: 500 gives 100 × (1 − 1.25) = −25.
TEST(FinalAim, ForceFallsFromTheCentreToTheEnds) {
    struct Case {
        float x;
        float force;
    };
    for (const Case c : {Case{0, 100}, Case{200, 50}, Case{-200, 50}, Case{400, 0}, Case{-400, 0}, Case{500, -25}}) {
        EXPECT_FLOAT_EQ(game::finish::FinalAimTask::ForceAt(c.x, 400), c.force) << "handle at " << c.x;
    }
}

// With multiplication set, the reward is a factor for the level's diamonds and not an amount.
struct Block {
    float x;
    int reward;
    bool multiplication = false;
};

// Finish blocks on the ground ahead of the hero; their labels and rewards as given.
game::testing::Game BlockGame(const std::vector<Block>& blocks) {
    // The list is copied into the setup function, since both tests pass a temporary that is gone
    // once BlockGame returns.
    return tests::FlowGame([blocks] {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            auto& object = engine::CreateObject("SimpleFinish" + std::to_string(i));
            object.SetPosition({blocks[i].x, 1.5f, 0});
            // The box is 3 high around a centre at 1.5, so it reaches from 0 to 3, and it covers 2
            // units to either side of its x.
            object.AddComponent<engine::BoxCollider>(engine::Vec3{4, 3, 8}).SetTrigger(true);
            auto& finish = object.AddComponent<SimpleFinish>();
            finish._reward = blocks[i].reward;
            finish._multiplication = blocks[i].multiplication;
            finish._flicker = false;
            finish._textMesh = &object.CreateChild("Label").AddComponent<game::finish::RewardLabel>();
        }
    });
}

// A fixed block ignores the diamonds, while a multiplier turns 7 into 3 × 7 = 21. With no diamonds
// the payment is 0, and it must still be sent so that the level ends.
TEST(SimpleFinishReward, PaysItsRewardOrTheLevelDiamondsTimesItsMultiplier) {
    struct Case {
        Block block;
        int diamonds;
        int paid;
        const char* label;
    };
    for (const Case c : {Case{{30, 40}, 7, 40, "40"}, Case{{30, 3, true}, 7, 21, "X3"}, Case{{30, 5, true}, 0, 0, "X5"}}) {
        auto game = BlockGame({c.block});
        // The block has to start before the diamonds are set below, or its reset would wipe them
        // out. The default of −1 tells a stored 0 from a missing key.
        game.Step(2);
        // Diamonds collected before the block started do not count: it resets them.
        EXPECT_EQ(engine::Preferences::GetInt(game::finish::LevelDiamondsPrefs, -1), 0);
        engine::Preferences::SetInt(game::finish::LevelDiamondsPrefs, c.diamonds);
        auto* block = game.Find<SimpleFinish>();
        EXPECT_EQ(block->_textMesh->text, c.label);
        std::vector<int> wins;
        game.Find<game::level::GameManager>()->finished.AddListener([&wins](int reward) { wins.push_back(reward); });
        // The block stands at x = 30, away from the hero, so it is made to finish without a
        // landing.
        block->ForceFinish();
        game.Step(200);
        EXPECT_EQ(wins, std::vector<int>{c.paid}) << c.label << " with " << c.diamonds << " diamonds";
    }
}

// The block at 0 covers the hero's own place, so it is landed on without a throw. The listener is
// added first, to catch the payment whenever it comes.
TEST(SimpleFinishReward, TheBlockTheHeroLandsOnIsTheOnlyOneThatPays) {
    auto game = BlockGame({{0, 70}, {30, 10}});
    std::vector<int> wins;
    game.Step(1);
    game.Find<game::level::GameManager>()->finished.AddListener([&wins](int reward) { wins.push_back(reward); });
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("SimpleFinish0")->GetComponent<SimpleFinish>()->Landed(); }, 200));
    auto* other = game.Find("SimpleFinish1")->GetComponent<SimpleFinish>();
    // The landing switches the other block off, which is what keeps it from paying later. The 4 s
    // that follow would reveal a second reward.
    EXPECT_FALSE(other->Enabled());
    game.Step(240);
    EXPECT_EQ(wins, std::vector<int>{70});
}

// The rewards are given out of order: 400 replaces 150, and the later 300 is ignored because it is
// lower.
TEST(MovingPlatformReward, RisesToTheBestPartAndNeverFalls) {
    auto game = tests::FlowGame([] { engine::CreateObject("Platform").AddComponent<game::finish::MovingPlatform>(); });
    game.Step(2);
    auto& platform = *game.Find<game::finish::MovingPlatform>();
    EXPECT_EQ(platform.CurrentReward(), game::finish::MovingPlatform::MinReward);
    for (const int reward : {150, 400, 300}) platform.SetReward(reward);
    EXPECT_EQ(platform.CurrentReward(), 400);
}

}  // namespace
