// The running game by taps: the start screen's pop-ups never cover a level the player has started, and
// the level's music stops while the game is paused (and stays off under the final screen).
#include <gtest/gtest.h>

#include <string>

#include "engine/app/EngineSystems.h"
#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UI.h"
#include "game/app/StartupScene.h"
#include "game/content/SampleScene.h"
#include "game/level/GameManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "tests/game/app/ScreensInGame.h"

namespace {

using packages::screens::LunaVexScreensManager;
using tests::CentreOf;
using tests::Shown;

struct StartedGame {
    engine::testkit::Harness harness;

    // Level 7 is a crystal-rush level: with an offer variant configured it brings the bonus-level offer.
    explicit StartedGame(int level, bool music = false) {
        engine::Screen::SetSize(540, 960);
        engine::InstallEngineSystems(harness.GetWorld(), {});
        game::app::RegisterStartupScene();
        game::content::RegisterSampleScene();
        engine::Preferences::SetInt("GDPRSigned", 1);
        engine::Preferences::SetInt("Level", level);
        engine::Preferences::SetInt("vip_screen_option_index", 2);
        engine::Preferences::SetInt("bg_music_loop_enabled", music ? 1 : 0);
        harness.GetWorld().Scenes().LoadSceneNow(game::app::kStartupScene);
        EXPECT_TRUE(harness.RunUntil([] { return Shown("StartScreen"); }, 900));
    }
    // The first hold of the level, in the middle of the play area.
    void StartLevel() {
        harness.HoldFor(10, {270, 300}).Release();
        ASSERT_TRUE(harness.RunUntil([] { return Shown("GameScreen"); }, 60));
    }
    // A finger on the element once its screen has brought it in.
    void TapWhenShown(const char* root, const char* name) {
        ASSERT_TRUE(harness.RunUntil(
            [&] {
                const auto* manager = engine::FindObjectOfType<LunaVexScreensManager>();
                const engine::SceneObject* object = manager ? manager->Root(root)->FindDescendant(name) : nullptr;
                return object != nullptr && object->ActiveInHierarchy();
            },
            120))
            << name;
        harness.Step(2);  // seen first, as a player sees it
        harness.Tap(CentreOf(root, name)).Step(2);
    }
    bool MusicPlaying() {
        const engine::SceneObject* holder = engine::Find("LoopController");
        const auto* source = holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
        return source != nullptr && source->IsPlaying();
    }
};

TEST(LevelStartPopUps, TheOfferComesUpOverTheStartScreenWhileTheLevelWaits) {
    StartedGame game(7);
    game.harness.Step(90);
    EXPECT_TRUE(Shown("VipLevelScreen"));
    EXPECT_FALSE(Shown("GameScreen"));
}

TEST(LevelStartPopUps, ALevelStartedBeforeTheOfferIsDueIsNeverCovered) {
    StartedGame game(7);
    game.StartLevel();
    game.harness.Step(120);
    EXPECT_FALSE(Shown("VipLevelScreen"));
    EXPECT_FALSE(Shown("DailyMissions"));
    EXPECT_TRUE(Shown("GameScreen"));
    EXPECT_FALSE(Shown("StartScreen"));
}

TEST(LevelMusic, StopsWhilePausedAndPlaysAgainOnContinue) {
    StartedGame game(3, true);
    game.StartLevel();
    ASSERT_TRUE(game.harness.RunUntil([&] { return game.MusicPlaying(); }, 120));
    game.TapWhenShown("GameScreen", "Button_Pause");
    ASSERT_TRUE(Shown("PauseScreen"));
    EXPECT_TRUE(game.harness.RunUntil([&] { return !game.MusicPlaying(); }, 60)) << "the pause screen silences the level";
    game.TapWhenShown("PauseScreen", "Button_Continue");
    EXPECT_TRUE(game.harness.RunUntil([&] { return game.MusicPlaying(); }, 120)) << "and continue plays it again";
}

TEST(LevelMusic, DecliningTheFinalScreensRestartQuestionLeavesTheMusicOff) {
    StartedGame game(4, true);  // a level that asks for no rating after its win
    game.StartLevel();
    ASSERT_TRUE(game.harness.RunUntil([&] { return game.MusicPlaying(); }, 120));
    engine::FindObjectOfType<game::level::GameManager>()->FinalState(10);
    ASSERT_TRUE(game.harness.RunUntil([] { return Shown("FinalScreen"); }, 300));
    ASSERT_TRUE(game.harness.RunUntil([&] { return !game.MusicPlaying(); }, 60)) << "a won level ends its music";
    engine::FindObjectOfType<LunaVexScreensManager>()->ShowRestartScreen();
    game.TapWhenShown("PauseScreen", "Button_Continue_No");
    ASSERT_TRUE(game.harness.RunUntil([] { return !Shown("PauseScreen"); }, 60));
    game.harness.Step(60);
    EXPECT_FALSE(game.MusicPlaying());
    EXPECT_TRUE(Shown("FinalScreen"));
}

}  // namespace
