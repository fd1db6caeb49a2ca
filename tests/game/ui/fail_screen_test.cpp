/*
 * Checks what follows a lost level: the countdown to continue, the restart and the return of the
 * hero after an ad. `FailedLevel` builds a level with ground, hero and camera, goes through the
 * start screen and leaves the fail screen up with its countdown already running. The waits in the
 * tests add to that head start. Outcomes are read from the ring's fill, the visible buttons, the
 * recorded reloads and the hero's position.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CameraRig.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/hero/Control.h"
#include "game/hero/ReturningPlayerToGameMono.h"
#include "packages/screens/FailScreen.h"
#include "packages/screens/LunaVexScreensName.h"
#include "tests/game/ui/LevelScreensScene.h"

namespace {

using packages::screens::FailScreen;
using packages::screens::LunaVexScreensName;
using tests::Seconds;

constexpr const char* kFail = LunaVexScreensName::Fail;

struct FailedLevel {
    FailedLevel() {
        game.Step(2);
        tests::ScreensOf(game).ShowStartScreen();
        game.Step(Seconds(0.5f));
        tests::ScreensOf(game).ShowFailScreen();
        game.Step(Seconds(0.3f));
    }
    float Fill() { return tests::ElementOf(game, kFail, "Timer")->GetComponent<engine::ui::Image>()->FillAmount(); }

    // The hero and the ground are needed only by the continue test, but the other tests share the
    // same level. The camera rig is built last because it takes the hero.
    game::testing::Game game = tests::LevelScreensGame([] {
        engine::Physics::SetQueriesHitTriggers(false);
        game::content::LevelServices();
        game::content::GroundBlock("Ground", "Ground", -40, 200, 0, 30);
        const auto rig = game::content::BuildHeroRig({0, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
    });
};

TEST(FailScreen, TheCountdownStepEmptiesTheRingInTheWaitingTime) {
    struct Case {
        float waitingTime;
        float step;
    };
    // The step is 0.03 divided by the waiting time: 3 s gives 0.01, or a hundred steps for a full
    // ring, and 1.5 s gives 0.02, or fifty. Zero or a negative time gives 1, which empties the
    // ring in one step instead of dividing by zero or filling it.
    for (const Case c : {Case{3, 0.01f}, Case{1.5f, 0.02f}, Case{0, 1}, Case{-2, 1}}) {
        EXPECT_FLOAT_EQ(FailScreen::Step(c.waitingTime), c.step) << c.waitingTime;
    }
}

TEST(FailScreen, TheCountdownRunsOutIntoTheTimeOutLayout) {
    FailedLevel failed;
    EXPECT_TRUE(tests::Visible(failed.game, kFail, "Button_Continue_Active"));
    EXPECT_FALSE(tests::Visible(failed.game, kFail, "Button_TapToTryAgain"));
    EXPECT_LT(failed.Fill(), 1.0f);
    // With the 0.3 s from the setup this is about 2.3 s, inside the three seconds; the next wait
    // reaches about 3.9 s, well past them.
    failed.game.Step(Seconds(2.0f));
    EXPECT_GT(failed.Fill(), 0.0f) << "three seconds to decide";
    EXPECT_TRUE(tests::Visible(failed.game, kFail, "Button_NoThanks"));
    failed.game.Step(Seconds(1.6f));
    EXPECT_EQ(failed.Fill(), 0.0f);
    EXPECT_FALSE(tests::Visible(failed.game, kFail, "Button_Continue_Active")) << "the offer is gone";
    EXPECT_TRUE(tests::Visible(failed.game, kFail, "Button_TapToTryAgain"));
}

TEST(FailScreen, TryAgainAndNoThanksRestartTheLevelOnce) {
    for (const char* button : {"Button_NoThanks", "Button_TapToTryAgain"}) {
        FailedLevel failed;
        // The two buttons belong to different phases: the first shows while the countdown runs,
        // the second only after it ends. The name is compared as a string, since comparing the
        // pointers would not compare the text.
        failed.game.Step(Seconds(button == std::string("Button_NoThanks") ? 1.5f : 3.5f));
        ASSERT_TRUE(tests::Visible(failed.game, kFail, button)) << button;
        tests::ButtonOf(failed.game, kFail, button).Press();
        tests::ButtonOf(failed.game, kFail, button).Press();
        // The direct call bypasses the disabled button, so the screen itself must refuse a second
        // restart.
        failed.game.Find<FailScreen>()->NoThanks();
        EXPECT_EQ(tests::LoaderOf(failed.game).reloads, std::vector<std::string>{"level_fail"}) << button;
        EXPECT_FALSE(tests::ButtonOf(failed.game, kFail, button).interactable);
    }
}

TEST(FailScreen, AWatchedContinueBringsTheHeroBackAtItsLastSafePlace) {
    FailedLevel failed;
    auto& memory = *failed.game.Find<game::level::ReturningPlayerToGameMono>();
    memory.SetLastPosition(engine::Vec3{12, 3, 0});
    auto& ads = tests::AdsOf(failed.game);
    tests::ButtonOf(failed.game, kFail, "Button_Continue_Active").Press();
    tests::ButtonOf(failed.game, kFail, "Button_Continue_Active").Press();
    ASSERT_EQ(ads.rewarded.size(), 1u) << "one ad per press until it answers";
    EXPECT_EQ(ads.rewarded.back().placement, "level_fail_rkvp");
    ads.Answer(false);
    failed.game.Step(2);
    EXPECT_TRUE(tests::Visible(failed.game, kFail, "Button_Continue_Active")) << "a skipped ad changes nothing";
    tests::ButtonOf(failed.game, kFail, "Button_Continue_Active").Press();
    ASSERT_EQ(ads.rewarded.size(), 1u) << "and the offer can be taken again";
    ads.Answer(true);
    // Half a second lets the screens change and would reveal a hero that falls or drifts from the
    // remembered place.
    failed.game.Step(Seconds(0.5f));
    const engine::Vec3 hero = game::level::Control::Instance->Object().Position();
    EXPECT_NEAR(hero.x, 12, 0.01f);
    EXPECT_NEAR(hero.y, 3, 0.01f);
    EXPECT_TRUE(tests::ScreensOf(failed.game).Root(LunaVexScreensName::Game)->ActiveSelf());
    EXPECT_FALSE(tests::ScreensOf(failed.game).Root(kFail)->ActiveSelf());
    EXPECT_TRUE(tests::LoaderOf(failed.game).reloads.empty()) << "the level goes on, not again";
}

}  // namespace
