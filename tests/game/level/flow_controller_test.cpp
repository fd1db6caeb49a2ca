// The level controller: the first press starts the level once, a fail shows the fail screen, the first
// win is accepted once with its reward and shows the final screen, and no fail follows a win.
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/Preferences.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "game/ui/ResultStarsWrapper.h"
#include "game/hero/SwipeComponent.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/level/FlowScene.h"

namespace {

using game::level::GameManager;


TEST(LevelController, OnlyTheFirstPressStartsTheLevel) {
    auto game = tests::FlowGame();
    game.Step(5);
    const int before = engine::Preferences::GetInt(game::level::SwipeComponent::CompletedLevelsPrefs, 0);
    auto& manager = *game.Find<GameManager>();
    EXPECT_FALSE(manager.GameStarted());
    for (int i = 0; i < 3; ++i) game.Press().Step(3).Release().Step(60);
    EXPECT_TRUE(manager.GameStarted());
    EXPECT_TRUE(tests::Shown(game, "GameScreen"));
    EXPECT_FALSE(tests::Shown(game, "StartScreen"));
    EXPECT_EQ(engine::Preferences::GetInt(game::level::SwipeComponent::CompletedLevelsPrefs, 0), before + 1);
}

TEST(LevelController, AcceptsTheFirstWinOnceAndShowsItsReward) {
    auto game = tests::FlowGame();
    game.Step(2);
    auto& manager = *game.Find<GameManager>();
    std::vector<int> wins;
    manager.finished.AddListener([&](int reward) { wins.push_back(reward); });
    manager.FinalState(40);
    game.Step(10);
    manager.FinalState(90);  // a second finish of the same level
    EXPECT_TRUE(wins.empty()) << "the win waits " << GameManager::FinishSoundDuration << " s";
    game.Step(60);
    ASSERT_EQ(wins, std::vector<int>{40});
    EXPECT_TRUE(manager.IsFinished());
    EXPECT_TRUE(tests::Shown(game, "FinalScreen"));
    EXPECT_EQ(tests::FinalDiamonds(game), 40);
}

TEST(LevelController, AFailShowsTheFailScreenButNeverAfterAWin) {
    {
        auto game = tests::FlowGame();
        game.Step(2);
        auto& manager = *game.Find<GameManager>();
        int fails = 0;
        manager.failed.AddListener([&] { ++fails; });
        manager.FailState();
        EXPECT_EQ(fails, 1);
        EXPECT_TRUE(tests::Shown(game, "FailScreen"));
    }
    {
        auto game = tests::FlowGame();
        game.Step(2);
        auto& manager = *game.Find<GameManager>();
        int fails = 0;
        manager.failed.AddListener([&] { ++fails; });
        manager.FinalState(10);
        game.Step(40);
        manager.FailState();
        EXPECT_EQ(fails, 0);
        EXPECT_TRUE(tests::Shown(game, "FinalScreen"));
        EXPECT_FALSE(tests::Shown(game, "FailScreen"));
    }
}

TEST(LevelController, TheHeroFallingOnAFailObjectFailsTheLevel) {
    auto game = tests::FlowGame([] {
        auto& pit = engine::CreateObject("Pit");
        pit.SetTag("Fail");
        pit.SetPosition({0, 0.5f, 0});
        pit.AddComponent<engine::BoxCollider>(engine::Vec3{6, 3, 6}).SetTrigger(true);
    });
    EXPECT_TRUE(game.RunUntil([&] { return game.Find<GameManager>()->FailCount() > 0; }, 300));
    EXPECT_EQ(game.Find<GameManager>()->FailCount(), 1);
    EXPECT_TRUE(tests::Shown(game, "FailScreen"));
}

}  // namespace

namespace {

// The win's report carries the stars of the level last played: none before any level earned a star.
TEST(LevelStars, ReadAsNoneBeforeAnyLevelEarnedOneThenAsStored) {
    auto game = tests::FlowGame();
    EXPECT_EQ(game::ui::ResultStarsWrapper::GetResultLevelStars(), 0);
    engine::Preferences::SetInt(game::ui::ResultStarsWrapper::ResultLevelStarsPrefs, 2);
    EXPECT_EQ(game::ui::ResultStarsWrapper::GetResultLevelStars(), 2);
}

// A level that earns no star must not report or show the stars an earlier level earned.
TEST(LevelStars, ALevelStartsWithNoneWhateverAnEarlierLevelEarned) {
    auto game = tests::FlowGame();
    game.Step(5);
    engine::Preferences::SetInt(game::ui::ResultStarsWrapper::ResultLevelStarsPrefs, 3);
    game.Step(5);
    EXPECT_EQ(game::ui::ResultStarsWrapper::GetResultLevelStars(), 3) << "kept until the level starts";
    game.Press().Step(3).Release().Step(5);
    ASSERT_TRUE(game.Find<GameManager>()->GameStarted());
    EXPECT_EQ(game::ui::ResultStarsWrapper::GetResultLevelStars(), 0);
}

}  // namespace
