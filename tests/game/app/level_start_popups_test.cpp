// The running game by taps: the start screen's pop-ups never cover a level the player has started, and
// the level's music stops while the game is paused.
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
#include "packages/screens/LunaVexScreensManager.h"

namespace {

using packages::screens::LunaVexScreensManager;

bool Shown(const char* root) {
    const auto* manager = engine::FindObjectOfType<LunaVexScreensManager>();
    const engine::SceneObject* object = manager ? manager->Root(root) : nullptr;
    return object != nullptr && object->ActiveSelf();
}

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
    engine::Vec2 CentreOf(const char* root, const char* name) {
        engine::SceneObject* object = engine::FindObjectOfType<LunaVexScreensManager>()->Root(root)->FindDescendant(name);
        const engine::Rect r = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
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
    game.harness.Tap(game.CentreOf("GameScreen", "Button_Pause")).Step(2);
    ASSERT_TRUE(Shown("PauseScreen"));
    EXPECT_TRUE(game.harness.RunUntil([&] { return !game.MusicPlaying(); }, 60)) << "the pause screen silences the level";
    game.harness.Tap(game.CentreOf("PauseScreen", "Button_Continue")).Step(2);
    EXPECT_TRUE(game.harness.RunUntil([&] { return game.MusicPlaying(); }, 120)) << "and continue plays it again";
}

}  // namespace
