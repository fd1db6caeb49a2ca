// The level's screens in the running game, driven by taps as a player gives them: pause mid-level,
// the continue after a fail through the rewarded stand-in, and the level skip.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/EngineSystems.h"
#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UI.h"
#include "game/app/StartupScene.h"
#include "game/content/SampleScene.h"
#include "game/hero/Control.h"
#include "game/hero/ReturningPlayerToGameMono.h"
#include "game/hero/SwipeComponent.h"
#include "game/level/GameManager.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "platform/ads/AdMediation.h"
#include "tests/game/app/ScreensInGame.h"
#include "tests/support/LogCapture.h"

namespace {

using packages::screens::LunaVexScreensManager;

using tests::CentreOf;
using tests::Shown;

// Brings the game up to the start screen of level 3 for each test. The log capture is a member, so
// it is already listening when the constructor body starts the game, and the reports of the
// startup are among its lines.
struct LevelScreens : ::testing::Test {
    engine::testkit::Harness harness;
    tests::LogCapture log;

    // The order counts: the systems and both scenes are registered and the preferences written
    // before the startup scene is loaded, so the game finds them in place from its first frame.
    LevelScreens() {
        engine::Screen::SetSize(540, 960);
        engine::InstallEngineSystems(harness.GetWorld(), {});
        game::app::RegisterStartupScene();
        game::content::RegisterSampleScene();
        engine::Preferences::SetInt("GDPRSigned", 1);
        engine::Preferences::SetInt("Level", 3);
        harness.GetWorld().Scenes().LoadSceneNow(game::app::kStartupScene);
        EXPECT_TRUE(harness.RunUntil([] { return Shown("StartScreen"); }, 900));
        harness.Step(30);
    }
    // Counts lines over the whole life of the test, since nothing empties the capture. The text
    // must match completely, so a report with anything added to it is not counted.
    int Reported(const std::string& event) const {
        int n = 0;
        for (const auto& [level, text] : log.lines) n += text == "[Analytics Manager]: " + event ? 1 : 0;
        return n;
    }
    // The first hold of the level, in the middle of the play area: the level starts and a blade grows.
    void StartLevel() {
        // On the 540 wide screen, x = 270 is the middle.
        harness.HoldFor(25, {270, 300}).Release();
        ASSERT_TRUE(harness.RunUntil([] { return Shown("GameScreen"); }, 120));
        harness.Step(90);
    }
    void TapAt(engine::Vec2 at) { harness.Tap(at).Step(2); }
};

TEST_F(LevelScreens, PauseMidLevelStopsPlayReportsOnceAndContinueGoesOn) {
    StartLevel();
    // The position is looked up while the game screen is showing, then used for a press that is
    // held.
    const engine::Vec2 pause = CentreOf("GameScreen", "Button_Pause");
    // Press and release are separate here, unlike in TapAt, so the pointer can be checked while
    // the finger is still down.
    harness.Press(pause).Step(1);
    EXPECT_FALSE(engine::FindObjectOfType<game::level::SwipeComponent>()->PlayingPointer())
        << "a press on the pause button grows no blade";
    harness.Release().Step(2);
    ASSERT_TRUE(Shown("PauseScreen"));
    EXPECT_EQ(Reported("Level Paused"), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    const engine::Vec3 hero = game::level::Control::Instance->Object().Position();
    // The positions are compared without a tolerance after these 60 steps: at time scale 0 the
    // hero must not move at all.
    harness.Step(60);
    const engine::Vec3 still = game::level::Control::Instance->Object().Position();
    EXPECT_EQ(hero.x, still.x);
    EXPECT_EQ(hero.y, still.y);

    TapAt(CentreOf("PauseScreen", "Button_Continue"));
    // The time scale is still 0 when Continue is tapped, so a closing animation on scaled time
    // would never end and this wait would run out.
    ASSERT_TRUE(harness.RunUntil([] { return !Shown("PauseScreen"); }, 60)) << "the pause screen closes in real time";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Shown("GameScreen"));
    // Still one: going on must not report the pause a second time.
    EXPECT_EQ(Reported("Level Paused"), 1);
    EXPECT_FALSE(engine::FindObjectOfType<game::level::GameManager>()->IsFinished());
}

TEST_F(LevelScreens, AContinueThroughTheRewardedStandInPutsTheHeroBackAtItsLastSafePlace) {
    StartLevel();
    const auto* memory = engine::FindObjectOfType<game::level::ReturningPlayerToGameMono>();
    ASSERT_FALSE(memory->Moves().empty()) << "the blade's start recorded where the hero stood";
    // A copy taken before the fail, so nothing recorded later can change what the hero is compared
    // with.
    const engine::Vec3 safe = memory->LastPosition();
    // The fail is called directly, so the test does not depend on how a blade lands.
    engine::FindObjectOfType<game::level::GameManager>()->FailState();
    ASSERT_TRUE(harness.RunUntil([] { return Shown("FailScreen"); }, 60));
    harness.Step(20);
    const auto* ads = engine::Find("AdsManager")->GetComponent<packages::ads::IAdsManagerView>();
    ASSERT_TRUE(ads->RewardedIsLoaded());
    // Remembered to tell afterwards whether the level was kept: a reload would bring a new object.
    const engine::SceneObject* level = engine::Find("GameManager");
    TapAt(CentreOf("FailScreen", "Button_Continue_Active"));
    ASSERT_TRUE(harness.RunUntil([] { return Shown("GameScreen") && !Shown("FailScreen"); }, 900));
    const engine::Vec3 hero = game::level::Control::Instance->Object().Position();
    // The place along the road must match almost exactly, while the height may be off by up to
    // half a unit: a safe height of 2 accepts 1.5 to 2.5.
    EXPECT_NEAR(hero.x, safe.x, 0.01f);
    EXPECT_NEAR(hero.y, safe.y, 0.5f);
    EXPECT_EQ(engine::Find("GameManager"), level) << "the level goes on, it is not loaded again";
    // A continue is no win, so the stored level stays at 3.
    EXPECT_EQ(engine::Preferences::GetInt("Level", 0), 3);
}

TEST_F(LevelScreens, ASkipThroughTheRewardedStandInLoadsTheNextLevelWithoutAnInterstitial) {
    StartLevel();
    int interstitials = 0;
    platform::AdMediation::Get().Interstitial.OnAdDisplayedEvent.AddListener(
        [&](const std::string&, const platform::AdInfo&) { ++interstitials; });
    // Kept for its address alone. The object goes away with the old level, so it may be compared
    // but not read after the skip.
    const engine::SceneObject* level = engine::Find("GameManager");
    const engine::Vec2 skip = CentreOf("GameScreen", "Button_LevelSkip");
    TapAt(skip);
    TapAt(skip);
    // While the scenes change there may be no GameManager, and that also differs from the old one.
    // Waiting for the start screen as well makes sure the next level is really up.
    ASSERT_TRUE(harness.RunUntil([&] { return engine::Find("GameManager") != level && Shown("StartScreen"); }, 1200));
    EXPECT_EQ(engine::Preferences::GetInt("Level", 0), 4);
    EXPECT_EQ(interstitials, 0);
    // Two taps on the button, yet one skip is reported, and the stored level has moved by one,
    // from 3 to 4.
    EXPECT_EQ(Reported("Rewarded Level Skipped"), 1);
}

}  // namespace
