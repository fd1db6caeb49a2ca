// The game screen, the pause screen and the final screen's chooser and companions on the authored
// layout: each press acts once, pause stops the clock until the pause screen is gone, and the chooser
// hands the reward and stars to the variant it shows.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/ui/ChangerFailScreen.h"
#include "game/ui/CustomFinalButtonsController.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/ILevelMap.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/TimeScalePause.h"
#include "packages/screens/final/ChoosingFinalScreenMono.h"
#include "tests/game/ui/LevelScreensScene.h"

namespace {

using engine::Preferences;
using game::ui::CustomFinalButtonsController;
using game::ui::FinalScreenCustom;
using packages::screens::LunaVexScreensName;
using tests::Seconds;

// The level's map as the final screen's companions read it.
struct FixedLevelMap final : engine::Behaviour, game::ui::ILevelMap {
    int level = 1;
    int CurrentLevel() const override { return level; }
    // Levels 7 and 14 count as crystal levels and 13 does not, which is what separates the restart
    // cases at the end of the FinalScreenRestart tests.
    bool isCrystalLevel() const override { return level % 7 == 0; }
};

// A level in play: the game screen up.
struct LevelInPlay {
    // The level is stored after the scene is built but before its first step. The half second at
    // the end gives the game screen time to open before a test presses anything.
    explicit LevelInPlay(int level = 4) {
        Preferences::SetInt("Level", level);
        game.Step(2);
        tests::ScreensOf(game).ShowGameScreen();
        game.Step(Seconds(0.5f));
    }
    // Calls the button component directly and not through a pointer, so what lies over the button
    // plays no part. Drawing order has its own test with a raycast.
    void Press(const char* root, const char* button) { tests::ButtonOf(game, root, button).Press(); }
    game::testing::Game game = tests::LevelScreensGame();
};

TEST(GameScreen, RestartReloadsTheLevelOnce) {
    LevelInPlay level;
    ASSERT_TRUE(tests::Visible(level.game, LunaVexScreensName::Game, "Button_Restart"));
    level.Press(LunaVexScreensName::Game, "Button_Restart");
    level.Press(LunaVexScreensName::Game, "Button_Restart");
    // A skip pressed after the restart must not ask for an ad either, so one accepted action has
    // to close the others.
    level.Press(LunaVexScreensName::Game, "Button_LevelSkip");
    EXPECT_EQ(tests::LoaderOf(level.game).reloads, std::vector<std::string>{"level_fail"});
    EXPECT_TRUE(tests::AdsOf(level.game).rewarded.empty()) << "no skip once the level restarts";
    EXPECT_FALSE(tests::ButtonOf(level.game, LunaVexScreensName::Game, "Button_Pause").interactable);
}

TEST(GameScreen, TheSkipIsDimmedWhileNoAdCanBeWatchedAndComesBackWithinASecond) {
    struct Case {
        bool reachable, loaded;
    };
    // The three ways in which an ad cannot be watched: not loaded, no network, or both. Reachable
    // and loaded together is the state restored further down.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        // Reachability belongs to the engine and not to the level, so it is set before the level
        // is built and outlives it.
        engine::Input::SetReachable(c.reachable);
        LevelInPlay level;
        auto& ads = tests::AdsOf(level.game);
        ads.rewardedLoaded = c.loaded;
        // The button follows the ad state with a delay of up to a second, so the test waits
        // slightly longer than that before looking.
        level.game.Step(Seconds(1.1f));
        const auto& skip = tests::ButtonOf(level.game, LunaVexScreensName::Game, "Button_LevelSkip");
        const engine::SceneObject& adsOff = *skip.Object().FindChild("AdsOff");
        EXPECT_FALSE(skip.interactable) << c.reachable << c.loaded;
        EXPECT_TRUE(adsOff.ActiveSelf()) << c.reachable << c.loaded;
        level.Press(LunaVexScreensName::Game, "Button_LevelSkip");
        EXPECT_TRUE(ads.rewarded.empty()) << "a dimmed skip asks for nothing";

        // Also leaves the network reachable for the next case and for the tests that follow.
        engine::Input::SetReachable(true);
        ads.rewardedLoaded = true;
        level.game.Step(Seconds(1.1f));
        EXPECT_TRUE(skip.interactable) << c.reachable << c.loaded;
        EXPECT_FALSE(adsOff.ActiveSelf()) << c.reachable << c.loaded;
        level.Press(LunaVexScreensName::Game, "Button_LevelSkip");
        // Exactly one request: the press on the dimmed button must not have been kept and carried
        // out later.
        EXPECT_EQ(ads.rewarded.size(), 1u) << "an ad loaded: the skip works again";
    }
}

TEST(GameScreen, ASkipAsksOneAdAtATimeAndAdvancesTheLevelOnlyWhenWatched) {
    LevelInPlay level(9);
    auto& ads = tests::AdsOf(level.game);
    level.Press(LunaVexScreensName::Game, "Button_LevelSkip");
    level.Press(LunaVexScreensName::Game, "Button_LevelSkip");
    ASSERT_EQ(ads.rewarded.size(), 1u);
    EXPECT_EQ(ads.rewarded.back().placement, "pass_rkvp");
    // The answer removes the request from the list, so the size of 1 checked after the next press
    // means a new request and not the old one.
    ads.Answer(false);
    EXPECT_EQ(Preferences::GetInt("Level", 0), 9) << "an ad closed early skips nothing";
    EXPECT_FALSE(engine::Scenes().HasPendingLoads());
    level.Press(LunaVexScreensName::Game, "Button_LevelSkip");
    ASSERT_EQ(ads.rewarded.size(), 1u) << "and the skip can be tried again";
    ads.Answer(true);
    // Level 9 becomes 10 once, although the skip was pressed three times in all.
    EXPECT_EQ(Preferences::GetInt("Level", 0), 10);
    EXPECT_TRUE(engine::Scenes().HasPendingLoads()) << "the scene playing loads again";
    EXPECT_TRUE(tests::LoaderOf(level.game).reloads.empty()) << "directly, not through the interstitial";
}

TEST(PauseScreen, PauseStopsTheClockUntilContinueAndAPressReportsNothingTwice) {
    LevelInPlay level;
    level.Press(LunaVexScreensName::Game, "Button_Pause");
    level.game.Step(2);
    ASSERT_TRUE(tests::Visible(level.game, LunaVexScreensName::Pause, "Button_Continue"));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Now() runs on the scaled clock: with a scale of 0, thirty further frames must leave it at
    // exactly this value.
    const double scaled = engine::Time::Now();
    level.game.Step(30);
    EXPECT_EQ(engine::Time::Now(), scaled) << "play stands still";
    level.Press(LunaVexScreensName::Pause, "Button_Continue");
    // The clock is still stopped while the screen closes, so a closing that waited on scaled time
    // would never finish and this would time out.
    EXPECT_TRUE(level.game.RunUntil([&] { return !tests::ScreensOf(level.game).Root(LunaVexScreensName::Pause)->ActiveSelf(); },
                                    Seconds(0.5f)))
        << "the pause screen closes although the clock stood still";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(tests::Visible(level.game, LunaVexScreensName::Game, "Button_Pause"));
}

TEST(PauseScreen, APauseGivesBackTheSpeedItFound) {
    LevelInPlay level;
    // A speed other than 1 tells the two behaviours apart: a resume that simply wrote 1 would pass
    // the previous test and fail this one.
    engine::Time::SetTimeScale(5);
    level.Press(LunaVexScreensName::Game, "Button_Pause");
    level.game.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    tests::ScreensOf(level.game).HidePauseScreen();
    level.game.Step(Seconds(0.5f));
    EXPECT_EQ(engine::Time::TimeScale(), 5);
    // The time scale is global to the engine, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST(PauseScreen, TheRestartConfirmationRestartsOnceAndNoGoesBack) {
    LevelInPlay level;
    // The confirmation lives on the same root as the pause screen but shows other buttons, which
    // is why Button_Continue must be hidden.
    tests::ScreensOf(level.game).ShowRestartScreen();
    level.game.Step(2);
    EXPECT_FALSE(tests::Visible(level.game, LunaVexScreensName::Pause, "Button_Continue"));
    level.Press(LunaVexScreensName::Pause, "Button_Continue_No");
    level.game.Step(Seconds(0.5f));
    EXPECT_FALSE(tests::ScreensOf(level.game).Root(LunaVexScreensName::Pause)->ActiveSelf());
    EXPECT_TRUE(tests::LoaderOf(level.game).reloads.empty());

    // Opening it a second time shows that answering no left the confirmation usable.
    tests::ScreensOf(level.game).ShowRestartScreen();
    level.game.Step(2);
    level.Press(LunaVexScreensName::Pause, "Button_Continue_Yes");
    level.Press(LunaVexScreensName::Pause, "Button_Continue_Yes");
    EXPECT_EQ(tests::LoaderOf(level.game).reloads, std::vector<std::string>{"level_fail"});
    // Once yes is accepted, no is switched off, so the player cannot back out of a reload that has
    // already been asked for.
    EXPECT_FALSE(tests::ButtonOf(level.game, LunaVexScreensName::Pause, "Button_Continue_No").interactable);
}

TEST(PauseScreen, TheRestartConfirmationOverTheFinalScreenTakesThePress) {
    Preferences::SetInt("Level", 4);
    game::testing::Game game = tests::LevelScreensGame();
    game.Step(2);
    tests::ScreensOf(game).ShowFinalScreen();
    game.Step(Seconds(1.0f));
    // Asks for the restart from the final screen itself, so the confirmation opens while that
    // screen is still up beneath it.
    game.Find<FinalScreenCustom>()->RestartClicked();
    game.Step(2);
    for (const char* name : {"Button_Continue_Yes", "Button_Continue_No"}) {
        const auto* rect = tests::ElementOf(game, LunaVexScreensName::Pause, name)->GetComponent<engine::ui::RectTransform>();
        const engine::Rect area = rect->ScreenRect();
        // Casts at the middle of the button's area on screen, as a tap there would, and gets
        // whatever graphic is drawn on top.
        const engine::ui::Graphic* top = engine::ui::UISystem::Get()->RaycastTopmost({area.x + area.width / 2, area.y + area.height / 2});
        ASSERT_NE(top, nullptr) << name;
        // The topmost graphic may be a child of the button, such as its label, so the comparison
        // is made on the button that owns it.
        EXPECT_EQ(top->GetComponentInParent<engine::ui::Button>(), rect->GetComponent<engine::ui::Button>())
            << name << " is drawn above the final screen";
    }
}

TEST(PauseScreen, ALevelReplacedWhilePausedStartsWithTheClockRunning) {
    LevelInPlay level;
    level.Press(LunaVexScreensName::Game, "Button_Pause");
    level.game.Step(2);
    ASSERT_EQ(engine::Time::TimeScale(), 0);
    // Removing the pause root stands in for a scene replaced during a pause. No continue is
    // pressed, so the screen's removal itself must give the clock back; otherwise the next level
    // would start frozen.
    engine::Destroy(*tests::ScreensOf(level.game).Root(LunaVexScreensName::Pause));
    level.game.Step(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST(FinalScreenChooser, TheLocationFinishedVariantShowsOnTheConfiguredLevels) {
    struct Case {
        bool enabled;
        int vipOption;
        int level;
        bool missionComplete;
    };
    // With the feature off nothing shows, whatever the level. Option 0 picks multiples of seven,
    // so 7 and 14 show but 6 and 8 do not. Option 1 picks the level before each multiple, so 6, 13
    // and 20 show but 7 and 1 do not. Option 2 is checked at level 13.
    const Case cases[] = {{false, 0, 7, false}, {false, 1, 6, false}, {true, 0, 7, true},  {true, 0, 14, true},
                          {true, 0, 6, false},  {true, 0, 8, false},  {true, 1, 6, true},  {true, 1, 13, true},
                          {true, 1, 20, true},  {true, 1, 7, false},  {true, 2, 13, true}, {true, 1, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::ui::ChangerFailScreen::ShowMissionComplete(c.enabled, c.vipOption, c.level), c.missionComplete)
            << c.enabled << " " << c.vipOption << " level " << c.level;
    }
}

TEST(FinalScreenChooser, ShowsOneVariantAndPassesEveryRewardAndStarsCallToIt) {
    for (const bool missionComplete : {false, true}) {
        SCOPED_TRACE(missionComplete ? "mission complete" : "standard");
        game::testing::Game game = tests::LevelScreensGame();
        game.Step(2);
        auto& screens = tests::ScreensOf(game);
        auto* chooser = screens.Root(LunaVexScreensName::Final)->GetComponent<packages::screens::ChoosingFinalScreenMono>();
        // Despite its name this call makes the choice and is not a question: its argument decides
        // which variant the chooser shows.
        chooser->IsShowMissionComplete(missionComplete);
        screens.SetDiamondsToFinalScreen(120);
        screens.SetStarsToFinalScreen(2);
        screens.ShowFinalScreen();
        game.Step(2);
        const auto* standard = chooser->finalScreenStandard.Get();
        const auto* mission = chooser->finalScreenMissionComplete.Get();
        EXPECT_EQ(standard->ActiveSelf(), !missionComplete);
        EXPECT_EQ(mission->ActiveSelf(), missionComplete);
        const auto* shown = (missionComplete ? mission : standard)->GetComponent<FinalScreenCustom>();
        EXPECT_EQ(shown->DiamondResult(), 120);
        EXPECT_EQ(shown->StarsResult(), 2);
        // Zero stars must replace the earlier 2, so a zero has to be passed on as a value and not
        // skipped as if nothing were set.
        screens.SetStarsToFinalScreen(0);
        screens.SetDiamondsToFinalScreen(75);
        EXPECT_EQ(shown->DiamondResult(), 75) << "calls after the choice reach the variant too";
        EXPECT_EQ(shown->StarsResult(), 0);
        const auto* hidden = (missionComplete ? standard : mission)->GetComponent<FinalScreenCustom>();
        // 20 is what the variant holds without being told; 120 or 75 here would mean that the
        // chooser had spoken to both.
        EXPECT_EQ(hidden->DiamondResult(), 20) << "the hidden variant is told nothing";
    }
}

TEST(FinalScreenRestart, TheOfferFollowsTheStarsTheLevelAndTheAd) {
    using Offer = CustomFinalButtonsController::Offer;
    struct Case {
        int stars;
        bool crystal;
        bool loaded;
        Offer offer;
    };
    // Three stars on an ordinary level make the restart free, whether or not an ad is loaded. On a
    // crystal level, or with fewer stars, it costs an ad, and without a loaded ad there is no
    // offer.
    const Case cases[] = {{3, false, false, Offer::Free}, {3, false, true, Offer::Free},      {3, true, true, Offer::Rewarded},
                          {3, true, false, Offer::None},  {2, false, true, Offer::Rewarded}, {0, false, false, Offer::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(CustomFinalButtonsController::Choose(c.stars, c.crystal, c.loaded), c.offer) << c.stars << " " << c.crystal;
    }
}

TEST(FinalScreenRestart, AppearsAfterItsDelayOnTheScreenAndNotOnceThePlayerWentOn) {
    struct Case {
        int level;
        const char* shown;
        const char* hidden;
        bool pressNext;
    };
    // With three stars, level 13 is ordinary and gets the free button, while 14 is a multiple of
    // seven and gets the rewarded one. In the last case the player goes on first, so neither may
    // appear; its null entry skips the positive check.
    const Case cases[] = {{13, "Button_Restart", "Button_RestartRewarded", false},
                          {14, "Button_RestartRewarded", "Button_Restart", false},
                          {13, nullptr, "Button_Restart", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The hook stores the level and the stars and adds the map before the first step, so the
        // final screen's companions find the three in agreement.
        game::testing::Game game = tests::LevelScreensGame([&] {
            Preferences::SetInt("Level", c.level);
            Preferences::SetInt("ResultLevelStars", 3);
            engine::CreateObject("GameManager").AddComponent<FixedLevelMap>().level = c.level;
        });
        game.Step(2);
        tests::ScreensOf(game).ShowStartScreen();
        game.Step(Seconds(0.5f));
        tests::ScreensOf(game).ShowFinalScreen();
        game.Step(Seconds(1.0f));
        // Going on comes one second after the screen is asked for, and another second follows, so
        // an appearance still waiting on its delay would show up below.
        if (c.pressNext) game.Find<FinalScreenCustom>()->NextLevelClicked();
        game.Step(Seconds(1.0f));
        if (c.shown) {
            EXPECT_TRUE(tests::Visible(game, LunaVexScreensName::Final, c.shown));
        }
        EXPECT_FALSE(tests::Visible(game, LunaVexScreensName::Final, c.hidden));
        if (c.pressNext) {
            EXPECT_FALSE(tests::Visible(game, LunaVexScreensName::Final, "Button_RestartRewarded"));
        }
    }
}

}  // namespace

// The rate-us pop-up keeps its buttons on a panel below its root: shown on the authored layout it must
// find them there, and its not-now closes it.
TEST(RateUsScreen, ShownOnTheAuthoredLayoutItsNotNowClosesIt) {
    game::testing::Game game = tests::LevelScreensGame();
    game.Step(2);
    tests::ScreensOf(game).ShowRateUsScreen();
    game.Step(Seconds(0.5f));
    ASSERT_TRUE(tests::Visible(game, LunaVexScreensName::RateUs, "Button_NotNow"));
    // One listener means that the button was found on its panel and wired once. The count is read
    // without pressing, so the rating itself is not started.
    ASSERT_EQ(tests::ButtonOf(game, LunaVexScreensName::RateUs, "Button_RateUs").onClick.ListenerCount(), 1u);
    tests::ButtonOf(game, LunaVexScreensName::RateUs, "Button_NotNow").Press();
    game.Step(Seconds(0.5f));
    EXPECT_FALSE(tests::ScreensOf(game).Root(LunaVexScreensName::RateUs)->ActiveInHierarchy());
}
