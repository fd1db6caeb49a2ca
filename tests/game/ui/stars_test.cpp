/*
 * Drives the star features through small purpose-built scenes and through the authored level
 * screens. The in-level tests feed cut counts to a slider and read back three things: the stored
 * result, the star pictures and the pop-ups. The final-screen tests start from a stored result and
 * read the stars and their sounds. The remaining tests check when a screen counts as a tablet,
 * which reference its canvases then get, and how the prize text is prefixed. Preferences and
 * Screen are shared across tests, so each value a case depends on is set before the objects that
 * read it are built or shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/sound/ResultStarsSoundController.h"
#include "game/testing/GameHarness.h"
#include "game/ui/CanvasScalerForIPad.h"
#include "game/ui/ICutProgress.h"
#include "game/ui/LevelProgressSliderInfo.h"
#include "game/ui/PlatformUtils.h"
#include "game/ui/ResultStarsComponent.h"
#include "game/ui/ResultStarsInfo.h"
#include "game/ui/ResultStarsWrapper.h"
#include "game/ui/ScreenNote.h"
#include "game/ui/VipScreenTextPrize.h"
#include "packages/screens/LunaVexScreensName.h"
#include "tests/game/ui/LevelScreensScene.h"

namespace {

using engine::Preferences;
using game::ui::LevelProgressSliderInfo;
using game::ui::ResultStarsWrapper;

using tests::Seconds;

// Answers for the level through ICutProgress, so a case can choose the cube total, zero included,
// without building a level.
struct CubeTotal final : engine::Behaviour, game::ui::ICutProgress {
    explicit CubeTotal(int cubes) : total(cubes) {}
    int total;
    int TotalCubes() const override { return total; }
};

// An earned star is told apart from an unearned one by its picture.
engine::ui::Sprite EarnedPicture() {
    // Earned() compares with == and no tolerance. That holds because 0.5 is exactly representable
    // as a float and the sprite is copied, never computed.
    engine::ui::Sprite sprite;
    sprite.uv0 = {0.5f, 0.5f};
    return sprite;
}
bool Earned(const engine::ui::Image& star) { return star.sprite.uv0.x == 0.5f; }

// The in-level bar over a level of `cubes` cubes, with thresholds F, S, L and three star pop-ups.
struct ProgressBar {
    // The slider's references and thresholds are filled in while the scene is being built, and the
    // step that follows gives the components their first frame. Tests can therefore call
    // SetCurrentValue straight after construction.
    ProgressBar(int cubes, int first, int second, int last)
        : game(game::testing::Game::WithScene([=](engine::Scene&) {
              engine::CreateObject("GameManager").AddComponent<CubeTotal>(cubes);
              engine::SceneObject& notes = engine::CreateObject("Panel_Notes");
              auto& note = notes.AddComponent<game::ui::ScreenNote>();
              for (int i = 0; i < 3; ++i) {
                  engine::SceneObject& popUp = notes.CreateChild("StarPopUp" + std::to_string(i));
                  // The pop-ups start hidden, so PopUps() counts only those raised by the code
                  // under test.
                  popUp.SetActive(false);
                  note._starObjects.emplace_back(&popUp);
              }
              engine::SceneObject& bar = engine::CreateObject("ProgressSlider");
              bar.AddComponent<engine::ui::Slider>();
              auto& slider = bar.AddComponent<LevelProgressSliderInfo>();
              slider.percentageForFirstStar = first;
              slider.percentageForSecondStar = second;
              slider.percentageForLastStar = last;
              slider.activeStar = EarnedPicture();
              slider.firstStar = &bar.CreateChild("First").AddComponent<engine::ui::Image>();
              slider.secondStar = &bar.CreateChild("Second").AddComponent<engine::ui::Image>();
              slider.lastStar = &bar.CreateChild("Last").AddComponent<engine::ui::Image>();
          })) {
        game.Step(1);
    }
    LevelProgressSliderInfo& Slider() const { return *game.Find<LevelProgressSliderInfo>(); }
    // One letter per star: 'x' earned, '-' not.
    std::string Stars() const {
        const LevelProgressSliderInfo& s = Slider();
        std::string out;
        // The list holds pointers to the component's references, so the first dereference reaches
        // the reference and the second the Image. The order first, second, last fixes which letter
        // belongs to which star.
        for (const auto* star : {&s.firstStar, &s.secondStar, &s.lastStar}) out += Earned(**star) ? 'x' : '-';
        return out;
    }
    int PopUps() const {
        int shown = 0;
        for (const auto& ref : game.Find<game::ui::ScreenNote>()->_starObjects) shown += ref->ActiveSelf() ? 1 : 0;
        return shown;
    }

    game::testing::Game game;
};

// A cut count becomes a whole percentage, and the band it falls in decides the star. With 300
// cubes and thresholds 30, 60 and 90, 89 cuts give 29 and earn nothing, while 90 give exactly 30
// and earn the first star. Going from 90 to 299 moves from 30 to 99: the last star lights and 3 is
// stored, but the second star stays dark and only two pop-ups appear.
TEST(ProgressStars, BandsAwardEachStarOnceAndNeverFillAJumpedBand) {
    struct Case {
        const char* what;
        int cubes, first, second, last;
        std::vector<int> cuts;
        int stored;
        const char* stars;
        int popUps;
    };
    // The stored number is the highest band reached, not the number of lit stars: 300 cuts at once
    // store 3 with one star lit and one pop-up. Cuts of 95, 100 and 120 give 31, 33 and 40
    // percent, all in the first band, which must pay once. With no cubes the percentage is 0, so a
    // first threshold of 0 is met and one of 30 is not.
    const Case cases[] = {
        {"just below the first", 300, 30, 60, 90, {89}, 0, "---", 0},
        {"the first reached", 300, 30, 60, 90, {89, 90}, 1, "x--", 1},
        {"a jump to the last", 300, 30, 60, 90, {90, 299}, 3, "x-x", 2},
        {"every band in turn", 300, 30, 60, 90, {100, 200, 280}, 3, "xxx", 3},
        {"a band twice", 300, 30, 60, 90, {95, 100, 120}, 1, "x--", 1},
        {"straight past every band", 300, 30, 60, 90, {300}, 3, "--x", 1},
        {"percent truncated", 7, 28, 60, 90, {2}, 1, "x--", 1},   // 28.57 -> 28
        {"just short by a fraction", 7, 29, 60, 90, {2}, 0, "---", 0},
        {"no cubes, first at 0", 0, 0, 60, 90, {0}, 1, "x--", 1},
        {"no cubes", 0, 30, 60, 90, {5}, 0, "---", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored result outlives a case, so it is cleared before the next bar is built.
        // Otherwise a case expecting 0 could read the 3 left by an earlier one.
        Preferences::SetInt(ResultStarsWrapper::ResultLevelStarsPrefs, 0);
        ProgressBar bar(c.cubes, c.first, c.second, c.last);
        // No frame runs between the cuts or before the checks, so stars, stored result and pop-ups
        // must all be updated inside SetCurrentValue. It also keeps the timed pop-ups from
        // expiring before they are counted.
        for (const int cut : c.cuts) bar.Slider().SetCurrentValue(cut);
        EXPECT_EQ(ResultStarsWrapper::GetResultLevelStars(), c.stored);
        EXPECT_EQ(bar.Stars(), c.stars);
        EXPECT_EQ(bar.PopUps(), c.popUps);
    }
}

// A maximum of 0 gives 0 instead of a division by zero. The pair 700 and 203 is exactly 29
// percent, yet in double arithmetic 0.29 times 100 lands just below 29 and would truncate to 28.
// The pair 100000 and 99999 must stay at 99, as rounding up would report a finished level with one
// cube left.
TEST(ProgressStars, ThePercentageIsExactAndTruncated) {
    const struct {
        int max, value, percent;
    } cases[] = {{0, 0, 0}, {0, 10, 0}, {300, 89, 29}, {300, 90, 30}, {3, 1, 33}, {7, 2, 28}, {700, 203, 29}, {100000, 99999, 99}};
    for (const auto& c : cases) EXPECT_EQ(LevelProgressSliderInfo::Percentage(c.max, c.value), c.percent) << c.max << " " << c.value;
}

TEST(ScreenNotes, StarPopUpsShowForTwoSecondsAndNoneWhenAllAreUp) {
    ProgressBar bar(300, 30, 60, 90);
    auto* note = bar.game.Find<game::ui::ScreenNote>();
    note->SetStar();
    note->SetStar();
    // Two calls in the same frame must raise two different pop-ups, so SetStar has to pass over
    // one that is already up.
    EXPECT_EQ(bar.PopUps(), 2);
    note->SetStar();
    note->SetStar();  // all three up: nothing
    EXPECT_EQ(bar.PopUps(), 3);
    // All three were raised without a step in between, so a single wait just past two seconds
    // covers every one of them.
    bar.game.Step(Seconds(2.1f));
    EXPECT_EQ(bar.PopUps(), 0);
}

TEST(ScreenNotes, ANoteIsTheOnlyOneShownWithOneSmiley) {
    auto game = game::testing::Game::WithScene([](engine::Scene&) {
        engine::SceneObject& panel = engine::CreateObject("Panel_Notes");
        auto& note = panel.AddComponent<game::ui::ScreenNote>();
        engine::SceneObject& holder = panel.CreateChild("Notes");
        note._noteHolder = &holder;
        note._stabbedNote = &holder.CreateChild("Stabbed");
        note._rescuedNote = &holder.CreateChild("Rescued");
        for (int i = 0; i < 3; ++i) note._smiles.emplace_back(&panel.CreateChild("Smile" + std::to_string(i)));
    });
    game.Step(1);
    auto* note = game.Find<game::ui::ScreenNote>();
    // Reads the object's own active flag by name under the panel, so a note is reported as shown
    // or hidden whatever the state of its parents.
    const auto shown = [&](const char* name) { return game.Find("Panel_Notes")->FindDescendant(name)->ActiveSelf(); };
    // Four rounds make eight note calls over three smileys, so each call has to clear what the
    // previous one left. The smileys are counted after the second note of a round, which would
    // reveal one still up from the first.
    for (int round = 0; round < 4; ++round) {
        note->SetStabbedNote();
        EXPECT_TRUE(shown("Stabbed"));
        EXPECT_FALSE(shown("Rescued"));
        note->SetRescuedNote();
        EXPECT_FALSE(shown("Stabbed"));
        EXPECT_TRUE(shown("Rescued"));
        int smiles = 0;
        for (const auto& smile : note->_smiles) smiles += smile->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(smiles, 1);
    }
}

// The final screen's stars over a stored result, with clips that end before the next star's turn.
struct ResultStars {
    // The result is stored inside the scene builder, before the components that read it exist. The
    // constructor takes no step, so the test decides when the first frame runs and the star delays
    // can be counted from there.
    explicit ResultStars(int stored)
        : game(game::testing::Game::WithScene([stored](engine::Scene&) {
              Preferences::SetInt(ResultStarsWrapper::ResultLevelStarsPrefs, stored);
              engine::SceneObject& row = engine::CreateObject("ResultStars");
              // With play-on-awake off, a playing source can only mean that a star's clip was
              // started.
              row.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
              auto& sounds = row.AddComponent<game::sound::ResultStarsSoundController>();
              // 2205 mono samples at 22050 per second last 0.1 seconds, well inside the 0.5 second
              // gap between stars, so one clip cannot still be heard at the next star's turn.
              const auto clip = [](const char* name) { return engine::AudioClip::FromSamples(name, std::vector<float>(2205, 0.1f), 1, 22050); };
              sounds.resultFirstClip = clip("One");
              sounds.secondFirstClip = clip("Two");
              sounds.thirdFirstClip = clip("Three");
              auto& stars = row.AddComponent<game::ui::ResultStarsComponent>();
              stars.starAnimationDelay = 0.5f;
              stars.templateActiveStarSprite = EarnedPicture();
              for (auto* star : {&stars.firstStar, &stars.secondStar, &stars.lastStar}) {
                  engine::SceneObject& object = row.CreateChild("Star");
                  // The stars start at a scale of 0.3, so a scale of 1 is evidence that the
                  // component enlarged them.
                  object.SetLocalScale({0.3f, 0.3f, 1});
                  object.AddComponent<game::ui::ResultStarsInfo>();
                  *star = &object.AddComponent<engine::ui::Image>();
              }
          })) {}
    bool Sounding() const { return game.Find<engine::AudioSource>()->IsPlaying(); }
    game::testing::Game game;
};

// A stored 4 lights nothing and plays nothing: a result outside 0 to 3 is not clamped to three
// stars.
TEST(ResultStars, TheStoredStarsShowAndSoundInTurnTheOthersStaySilent) {
    struct Case {
        int stored;
        const char* shown;
        const char* sounds;  // per star's turn: 's' sounded, '-' silent
    } cases[] = {{0, "---", "---"}, {1, "x--", "s--"}, {2, "xx-", "ss-"}, {3, "xxx", "sss"}, {4, "---", "---"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ResultStars stars(c.stored);
        stars.game.Step(1);
        const auto* component = stars.game.Find<game::ui::ResultStarsComponent>();
        std::string shown;
        for (const auto* star : {&component->firstStar, &component->secondStar, &component->lastStar}) {
            const engine::ui::Image& image = **star;
            const bool active = image.GetComponent<game::ui::ResultStarsInfo>()->StarIsActive();
            // The active flag, the picture and the scale are set separately but must agree for
            // every star, earned or not.
            EXPECT_EQ(active, Earned(image));
            EXPECT_EQ(active, image.Object().LocalScale().x == 1.0f);
            shown += active ? 'x' : '-';
        }
        EXPECT_EQ(shown, c.shown);
        std::string sounds;
        // Each pass moves on by one star delay and listens at once. Since a clip lasts 0.1
        // seconds, a source found playing must have been started just before the sample, so each
        // letter belongs to its own star.
        for (int turn = 0; turn < 3; ++turn) {
            stars.game.Step(Seconds(0.5f));
            sounds += stars.Sounding() ? 's' : '-';
        }
        EXPECT_EQ(sounds, c.sounds);
    }
}

// Size and shape must both qualify. 1536 by 2048 has a diagonal of 2560 pixels, which at 264 dpi
// is about 9.7 inches. 1000 by 2000 at 100 dpi measures over 22 inches but is refused for its 2:1
// shape, and 1080 by 1920 at 440 dpi is refused for measuring only 5 inches. A zero or negative
// dpi, or a zero side, gives false.
TEST(Tablets, OnlyANearSquareScreenOverSixAndAHalfInchesIsATablet) {
    const struct {
        int width, height;
        float dpi;
        bool tablet;
    } cases[] = {
        {1536, 2048, 264, true},    // 9.7 in, 4:3
        {2048, 1536, 264, true},    // the same, held sideways
        {1080, 2340, 400, false},   // a long phone
        {1080, 1920, 440, false},   // 5 in
        {1200, 1920, 100, true},    // 22 in at 1.6:1
        {1000, 2000, 100, false},   // exactly twice as long
        {1536, 2048, 0, false},     // no dpi: never a tablet
        {1536, 2048, -5, false},
        {0, 2048, 264, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::ui::PlatformUtils::IsTablet(c.width, c.height, c.dpi), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
    }
    // The sides are 3 and 4 times 512, so the diagonal is 5 times 512, or 2560 pixels, and 2560 /
    // 256 is 10 inches. The tolerance allows for the floating-point square root.
    EXPECT_NEAR(game::ui::PlatformUtils::DiagonalInches(1536, 2048, 256), 10.0f, 1e-4f);
    EXPECT_FALSE(game::ui::PlatformUtils::IsIpad());
}

TEST(Tablets, ATabletCanvasIsScaledFromTheWideReferenceByHeight) {
    // Screen settings are global, so they are saved here and put back at the end for the tests
    // that follow. EXPECT failures do not leave the function, so the restoring lines are still
    // reached.
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    const float dpi = engine::Screen::Dpi();
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet);
        engine::testkit::Harness harness;
        engine::Screen::SetSize(tablet ? 1536 : 1080, tablet ? 2048 : 2340);
        engine::Screen::SetDpi(tablet ? 264.0f : 400.0f);
        engine::SceneObject& object = engine::CreateObject("Canvas");
        // The object stays inactive until both components are on it and the screen has its size.
        // No step follows the activation, so the scaler must do its work as it is switched on.
        object.SetActive(false);
        auto& canvas = object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<game::ui::CanvasScalerForIPad>();
        object.SetActive(true);
        EXPECT_EQ(canvas.referenceResolution.x, tablet ? 2224.0f : 1080.0f);
        EXPECT_EQ(canvas.referenceResolution.y, tablet ? 1668.0f : 1920.0f);
        EXPECT_EQ(canvas.matchWidthOrHeight, tablet ? 1.0f : 0.0f);
    }
    engine::Screen::SetSize(width, height);
    engine::Screen::SetDpi(dpi);
}

// The game's canvases, built as the game builds them, on screens of several shapes; without a dpi of
// its own the screen counts as a phone's.
TEST(Tablets, TheAuthoredCanvasesKeepThePhoneReferenceUnlessTheScreenIsALargeNearSquare) {
    // A dpi of 0 yields a tablet at 1200 by 1400 but not at 1200 by 2600, so the canvases do not
    // take IsTablet's flat refusal of a zero dpi. The 540 by 960 window has a diagonal of about
    // 1101 pixels, and 96 dpi turns that into 11.5 inches and a tablet.
    const struct {
        int width, height;
        float dpi;  // 0: none reported
        bool tablet;
    } cases[] = {
        {540, 960, 0, false},     // the desktop window, under a display that reports nothing
        {1200, 1400, 0, true},    // a large near-square window
        {1200, 2600, 0, false},   // long and thin: a phone's shape at any size
        {540, 960, 96, true},     // the same window measured on a desktop monitor: 11.5 inches
        {1080, 1920, 440, false}, // a phone that reports its density
    };
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.dpi));
        // Size and density are set before the game is built, because the canvases are checked
        // without a single step after building.
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        auto game = tests::LevelScreensGame();
        for (const char* name : {"LunavexScreens", "DailyBonusScreen"}) {
            const auto* canvas = game.Find(name)->GetComponent<engine::ui::Canvas>();
            const engine::Vec2 reference = c.tablet ? engine::Vec2{2224, 1668} : engine::Vec2{1080, 1920};
            EXPECT_EQ(canvas->referenceResolution.x, reference.x) << name;
            EXPECT_EQ(canvas->referenceResolution.y, reference.y) << name;
            // A phone keeps the authored match of 0.5, while a tablet is moved to 1, which scales
            // by height alone.
            EXPECT_EQ(canvas->matchWidthOrHeight, c.tablet ? 1.0f : 0.5f) << name;
        }
    }
    engine::Screen::SetSize(width, height);
    engine::Screen::SetDpi(0);
}

TEST(VipPrize, ThePrizeIsPutInFrontOnceHoweverOftenTheTextIsShown) {
    auto game = game::testing::Game::WithScene([](engine::Scene&) {
        engine::SceneObject& object = engine::CreateObject("Prize");
        object.AddComponent<engine::ui::Text>("CRYSTALS");
        object.AddComponent<game::ui::VipScreenTextPrize>();
    });
    engine::SceneObject* prize = game.Find("Prize");
    auto* text = prize->GetComponent<engine::ui::Text>();
    EXPECT_EQ(text->GetText(), "100 000 CRYSTALS");
    // Each round switches the object off and on, which runs the prefixing again over text that
    // already carries the prefix.
    for (int i = 0; i < 3; ++i) {
        prize->SetActive(false);
        prize->SetActive(true);
    }
    EXPECT_EQ(text->GetText(), "100 000 CRYSTALS");
    // SetText replaces the whole line, prefix included. The next showing must add it again, so the
    // decision has to come from the current text; a flag remembering that it was done once would
    // fail here.
    text->SetText("KRISTALLE");  // a new language's words
    prize->SetActive(false);
    prize->SetActive(true);
    EXPECT_EQ(text->GetText(), "100 000 KRISTALLE");
}

}  // namespace

namespace {

// On the authored final screen the three stars pop in one after the other, earned or not.
TEST(ResultStars, AllThreePopInOnTheAuthoredFinalScreen) {
    auto game = tests::LevelScreensGame();
    // One stored star tells appearing from earning: all three must fade in, but only the first may
    // be active.
    Preferences::SetInt(ResultStarsWrapper::ResultLevelStarsPrefs, 1);
    game.Step(2);
    tests::ScreensOf(game).ShowStartScreen();
    game.Step(Seconds(0.5f));
    tests::ScreensOf(game).ShowFinalScreen();
    const auto alpha = [&](const char* star) {
        const auto* group = tests::ElementOf(game, packages::screens::LunaVexScreensName::Final, star)->GetComponent<engine::ui::CanvasGroup>();
        return group->alpha;
    };
    // After 0.2 seconds the third star must still be fully transparent, which shows that the stars
    // are staggered. Two more seconds are enough for all of them to reach an alpha of exactly 1.
    game.Step(Seconds(0.2f));
    EXPECT_EQ(alpha("Star3"), 0);
    game.Step(Seconds(2));
    for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_EQ(alpha(star), 1) << star;
    const auto* first = tests::ElementOf(game, packages::screens::LunaVexScreensName::Final, "Star1")->GetComponent<game::ui::ResultStarsInfo>();
    const auto* second = tests::ElementOf(game, packages::screens::LunaVexScreensName::Final, "Star2")->GetComponent<game::ui::ResultStarsInfo>();
    EXPECT_TRUE(first->StarIsActive());
    EXPECT_FALSE(second->StarIsActive());
}

}  // namespace
