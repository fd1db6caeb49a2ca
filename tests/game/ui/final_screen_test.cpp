/*
 * Follows a won level from the reward on the final screen to the next level or the chest room.
 * `WonLevel` stores level 4 and 10 diamonds, shows the final screen with a reward and waits for
 * the next button, which `PressNext` then presses. Payment and level advance are checked right
 * after the press, the flying icons and the reload only later, because the reward must not depend
 * on the animation. Repeated presses, three keys and very large rewards are covered as separate
 * cases.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/testing/RecordingMissions.h"
#include "game/ui/FinalScreenCustom.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Preferences;
using game::testing::RecordingMissions;
using game::ui::FinalScreenCustom;
using packages::screens::LunaVexScreensName;
using tests::Seconds;

constexpr const char* kFinal = LunaVexScreensName::Final;

// A level won with a reward: the final screen up, its next button shown.
struct WonLevel {
    // `game` is initialized before this body, so it can be used here although it is declared last.
    explicit WonLevel(int reward, int keys = 0) {
        Preferences::SetInt("Level", 4);
        Preferences::SetInt("Currency", 10);
        Preferences::SetInt("ChestRoomKeys", keys);
        // Without a rewarded ad to offer, the screen's own next button is what goes on.
        tests::AdsOf(game).rewardedLoaded = false;
        game.Step(2);
        // As in play: the level starts on the start screen, which hides every other screen's parts.
        tests::ScreensOf(game).ShowStartScreen();
        game.Step(Seconds(0.5f));
        tests::ScreensOf(game).SetDiamondsToFinalScreen(reward);
        tests::ScreensOf(game).ShowFinalScreen();
        // A constructor cannot use ASSERT, which returns a value-less result from the function, so
        // a failed wait is reported here and the test carries on.
        EXPECT_TRUE(game.RunUntil([this] { return tests::Visible(game, kFinal, "Button_NextLevel"); }, Seconds(2)));
    }
    void PressNext() { tests::ButtonOf(game, kFinal, "Button_NextLevel").Press(); }
    // Counts the diamonds that exist in the world, so it falls to zero when the flight is over and
    // they are gone.
    int ActiveIcons() const {
        int count = 0;
        for (const auto* icon : game.World().FindObjectsOfType<packages::screens::FlyingDiamond>()) count += icon != nullptr;
        return count;
    }
    std::string Shown(const char* name) {
        const auto* text = tests::ElementOf(game, kFinal, name)->GetComponent<engine::ui::Text>();
        return text ? text->GetText() : "";
    }

    game::testing::Game game = tests::LevelScreensGame();
};

TEST(FinalScreen, ShowsTheRewardAndNextBanksItWithTheAdvanceBeforeAnyAnimation) {
    // Created before the game, so that warnings from its setup are captured as well.
    const tests::LogCapture log;
    WonLevel won(50);
    EXPECT_EQ(won.Shown("Text_DiamondsNumber"), "+50");
    won.PressNext();
    // Two physics steps are enough for the banking but far too short for the flight: 10 plus 50 is
    // already stored as 60 while all fifty icons are still there.
    won.game.StepPhysics(2);
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 60) << "banked at the start: quitting now loses nothing";
    EXPECT_EQ(Preferences::GetInt("Level", -1), 5) << "and the level does not pay twice";
    EXPECT_EQ(won.game.Missions().Reported(RecordingMissions::MissionType::FinishLevels), 1);
    EXPECT_EQ(won.game.Missions().Reported(RecordingMissions::MissionType::DiamondsEarned), 50);
    EXPECT_EQ(won.ActiveIcons(), 50);
    EXPECT_FALSE(tests::Visible(won.game, kFinal, "Button_NextLevel")) << "the next-level preset takes the buttons away";
    EXPECT_TRUE(tests::LoaderOf(won.game).reloads.empty()) << "the diamonds fly first";
    // The chest-box bar shows for its time before the next level.
    won.game.Step(Seconds(2.6f + FinalScreenCustom::MinChestBoxTime));
    EXPECT_EQ(tests::LoaderOf(won.game).reloads, std::vector<std::string>{"level_win"});
    EXPECT_EQ(won.ActiveIcons(), 0) << "every icon reached the counter";
    const auto* counter = won.game.Find("Text_Diamonds")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(counter->GetText(), "60");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Routine not started")) << "every icon flew";
}

TEST(FinalScreen, TheNextSequenceRunsOncePerScreen) {
    WonLevel won(30);
    auto* screen = won.game.Find<FinalScreenCustom>();
    won.PressNext();
    won.PressNext();
    screen->NextLevelClicked();
    // The amount differs from the real reward on purpose: a second run would leave 540 diamonds
    // instead of 40, besides another level and another reload.
    screen->NextLevel(500);
    won.game.Step(Seconds(4 + FinalScreenCustom::MinChestBoxTime));
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 40);
    EXPECT_EQ(Preferences::GetInt("Level", -1), 5);
    EXPECT_EQ(won.game.Missions().Reported(RecordingMissions::MissionType::FinishLevels), 1);
    EXPECT_EQ(won.game.Missions().Reported(RecordingMissions::MissionType::DiamondsEarned), 30);
    EXPECT_EQ(tests::LoaderOf(won.game).reloads.size(), 1u);
    EXPECT_FALSE(tests::ButtonOf(won.game, kFinal, "Button_NextLevel").interactable);
}

TEST(FinalScreen, ThreeKeysOpenTheChestRoomInsteadOfTheNextLevel) {
    struct Case {
        int keys;
        bool chestRoom;
    };
    // Two keys are one short, so the level reloads and the room stays hidden. With three the room
    // shows and nothing reloads, as leaving the room is what goes on to the next level.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        WonLevel won(20, c.keys);
        won.PressNext();
        won.game.Step(Seconds(3 + FinalScreenCustom::MinChestBoxTime));
        EXPECT_EQ(tests::LoaderOf(won.game).reloads.empty(), c.chestRoom) << c.keys << " keys";
        const auto* room = tests::ScreensOf(won.game).Root(LunaVexScreensName::ChestRoom);
        EXPECT_EQ(room->ActiveSelf(), c.chestRoom) << c.keys << " keys";
    }
}

TEST(FinalScreen, ABigRewardFliesAtMostEightyIcons) {
    // One icon flies per diamond up to 80, and larger rewards stay at 80: 79 gives 79, 200 gives
    // 80. Zero gives none.
    const std::pair<int, int> cases[] = {{0, 0}, {79, 79}, {80, 80}, {200, 80}};
    for (const auto& [reward, icons] : cases) EXPECT_EQ(FinalScreenCustom::FlightIcons(reward), icons) << reward;
    WonLevel won(200);
    won.PressNext();
    won.game.StepPhysics(2);
    // The limit applies to the icons only. The payment uses the full amount, so 10 becomes 210 and
    // not 90.
    EXPECT_EQ(won.ActiveIcons(), 80);
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 210) << "the whole reward is paid, not the icons";
}

}  // namespace
