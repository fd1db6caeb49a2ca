/*
 * Plays the daily bonus over launches on chosen days of a fake clock, checking the calendar, the
 * payment and the stored record of days. `LaunchOn` sets the day, drops the record held in memory,
 * reloads the scene and opens the bonus if one is offered; `Claim` then presses the button and
 * waits for the payment. Stored preferences carry over between launches of one test, so their
 * order matters: the first day only counts, and a day is used up by claiming it, not by showing
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/rewards/ChestBoxScreen.h"
#include "packages/screens/rewards/DailyBonusController.h"
#include "packages/screens/rewards/DailyBonusScreen.h"
#include "packages/screens/rewards/DaysCompletedInfo.h"
#include "packages/screens/rewards/DaysInfoComponent.h"
#include "game/ui/DailyBonusCountyDaySettings.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Preferences;
using packages::screens::rewards::DailyBonusController;
using packages::screens::rewards::DailyBonusScreen;
using packages::screens::rewards::DaysCompletedInfo;
using tests::Seconds;

// Launches of the game on days of a fake local clock; each launch starts the run afresh, with the same
// stored preferences.
struct FirstDay {
    // A base class is constructed before the members of the derived one, so the record is
    // forgotten and the clock set before `game` in `Launches` is built. Moved into the `Launches`
    // constructor body, this would come too late.
    FirstDay() {
        DaysCompletedInfo::Forget();
        engine::WallClock::SetLocal({2027, 3, 1, 10, 0, 0}, true);
    }
};

struct Launches : FirstDay {
    Launches() { Preferences::SetInt("Currency", 0); }
    ~Launches() {
        DaysCompletedInfo::Forget();
        engine::WallClock::Reset();
    }
    // A new run on that day: the screens are built again and the level start asks for the bonus.
    bool LaunchOn(int month, int day, int hour = 10) {
        engine::WallClock::SetLocal({2027, month, day, hour, 0, 0}, true);
        // The record lives in a static instance that a scene reload does not clear, so it is
        // dropped by hand to make the new run start from what is stored.
        DaysCompletedInfo::Forget();
        Reload();
        game.Step(2);
        tests::ScreensOf(game).ShowStartScreen();
        // Looked up anew after the reload, since objects of the previous scene are gone. False
        // means that no bonus is due and nothing was opened.
        DailyBonusScreen& bonus = *game.Find<DailyBonusScreen>();
        if (!bonus.GetDailyBonusStatus()) return false;
        bonus.OnStart();
        game.Step(Seconds(0.5f));
        return true;
    }
    void Reload() {
        engine::SceneManager& scenes = game.World().Scenes();
        const std::string name = scenes.ActiveScene()->Name();  // the scene goes with the load
        scenes.LoadSceneNow(name);
    }
    // The search has to reach hidden objects too, because `Shown` asks about panels that are
    // expected to be off.
    engine::SceneObject& Named(const char* name) const { return *game.World().Find(name, true); }
    std::string TextOf(engine::SceneObject& at, const char* child) const {
        return at.FindDescendant(child)->GetComponent<engine::ui::Text>()->GetText();
    }
    bool Shown(const char* name) const { return Named(name).ActiveInHierarchy(); }
    void Claim() {
        Named("Button_ClaimBonus").GetComponent<engine::ui::Button>()->Press();
        game.Step(Seconds(2.5f));
    }
    std::vector<std::string> Record() const { return DaysCompletedInfo::GetInstance().CompletedDaysData; }
    int Currency() const { return Preferences::GetInt("Currency", -1); }

    game::testing::Game game = tests::LevelScreensGame();
};

TEST(DailyBonus, WaitsOneLaunchDayThenCyclesThroughFiveDays) {
    Launches launches;
    EXPECT_FALSE(launches.LaunchOn(3, 1)) << "the first launch day only counts";
    EXPECT_FALSE(launches.LaunchOn(3, 1, 18)) << "the same day again";
    struct Day {
        int month, day;
        const char* label;
        const char* reward;  // null on the chest day
        int taken;           // tiles marked taken
        int pays;
    };
    // A missed day does not break the cycle: the 4th gives day 3 and the 6th still gives day 4.
    // After day 5 the next launch starts over, however much later, with no tile taken. `taken`
    // counts the days claimed before this one, so it is one less than the day number.
    const Day days[] = {
        {3, 2, "DAY 1", "+50", 0, 50},  {3, 3, "DAY 2", "+100", 1, 100}, {3, 4, "DAY 3", "+150", 2, 150},
        {3, 6, "DAY 4", "+200", 3, 200}, {3, 7, "DAY 5", nullptr, 4, 0},  {4, 1, "DAY 1", "+50", 0, 50},
    };
    for (const Day& d : days) {
        SCOPED_TRACE(d.label);
        ASSERT_TRUE(launches.LaunchOn(d.month, d.day));
        engine::SceneObject& calendar = launches.Named("Calendar");
        EXPECT_TRUE(calendar.ActiveInHierarchy());
        EXPECT_EQ(launches.Named("DayLabel").Child(0).GetComponent<engine::ui::Text>()->GetText(), d.label);
        int taken = 0;
        for (int tile = 1; tile <= 5; ++tile) {
            const std::string name = "Day" + std::to_string(tile);
            taken += calendar.FindDescendant(name)->FindChild("Completed")->ActiveSelf();
        }
        EXPECT_EQ(taken, d.taken);
        EXPECT_EQ(launches.Shown("DefaultRewardPanel"), d.reward != nullptr);
        EXPECT_EQ(launches.Shown("FinalRewardPanel"), d.reward == nullptr);
        if (d.reward) {
            EXPECT_EQ(launches.TextOf(launches.Named("DefaultRewardPanel"), "Text_Reward"), d.reward);
        }
        // Payments are measured as a difference because the chest day pays an amount chosen by the
        // box, so the total cannot be written in the table. On that day `pays` is not used.
        const int before = launches.Currency();
        launches.Claim();
        EXPECT_FALSE(calendar.ActiveSelf()) << "the calendar is left after the claim";
        if (d.reward) {
            EXPECT_EQ(launches.Currency(), before + d.pays);
            EXPECT_TRUE(tests::ScreensOf(launches.game).Root(packages::screens::LunaVexScreensName::Start)->ActiveSelf());
        } else {
            EXPECT_TRUE(launches.Shown("DailyChestBox"));
            const int prize = launches.game.Find<packages::screens::rewards::CustomChestBoxScreen>()->PrizeDiamondsCount();
            EXPECT_EQ(launches.Currency(), before + prize) << "the box opened by itself";
        }
        // A later hour of the same date is refused, which shows that the claim is stored and that
        // the calendar date is what counts.
        EXPECT_FALSE(launches.LaunchOn(d.month, d.day, 20)) << "taken for today";
    }
    char today[16];
    std::snprintf(today, sizeof today, "%02d/%02d/2027", 4, 1);
    EXPECT_EQ(launches.Record(), std::vector<std::string>{today}) << "a new cycle holds only its first day";
    EXPECT_EQ(Preferences::GetString(DailyBonusScreen::LastGiftDayPrefs), "03/07/2027") << "the last day that began no cycle";
}

TEST(DailyBonus, ABonusLeftUnclaimedIsOfferedAgainAndPaysOnce) {
    Launches launches;
    launches.LaunchOn(3, 1);
    ASSERT_TRUE(launches.LaunchOn(3, 2));
    EXPECT_TRUE(launches.Record().empty()) << "shown is not taken";
    ASSERT_TRUE(launches.LaunchOn(3, 2, 12)) << "the player left without claiming";
    auto& controller = *launches.game.Find<DailyBonusController>();
    // Two direct calls and the button press make three attempts to collect the same day. Only one
    // may pay, leaving 50 and not 150, with the date recorded once.
    controller.GiveOutBonus();
    controller.GiveOutBonus();
    launches.Claim();
    launches.game.Step(Seconds(2.5f));
    EXPECT_EQ(launches.Currency(), 50);
    EXPECT_EQ(launches.Record(), std::vector<std::string>{"03/02/2027"});
    EXPECT_FALSE(launches.LaunchOn(3, 2, 13));
}

TEST(DailyBonus, ACalendarWithoutFiveTilesOffersNothing) {
    const tests::LogCapture log;
    Launches launches;
    launches.LaunchOn(3, 1);
    // The steps of `LaunchOn` are written out here because the tile has to go after the scene is
    // loaded but before its first step. The day itself would be due a bonus, so the refusal comes
    // from the calendar alone.
    engine::WallClock::SetLocal({2027, 3, 2, 10, 0, 0}, true);
    launches.Reload();
    launches.game.World().FindObjectOfType<packages::screens::rewards::DaysInfoComponent>(true)->daysSprites.pop_back();
    launches.game.Step(2);
    EXPECT_FALSE(launches.game.Find<DailyBonusScreen>()->GetDailyBonusStatus());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "5 day tiles"));
}

TEST(DailyBonusDayLabel, PutsTheDayAfterTheLabelOrInsideAChineseOne) {
    using game::ui::DailyBonusCountyDaySettings;
    EXPECT_EQ(DailyBonusCountyDaySettings::WithDayCount("Day", 3, false), "Day 3");
    // With the flag set, the number goes after the first character, which takes three bytes in
    // UTF-8, so the split cannot be made at byte one. An empty label has no first character and
    // gives just the number, with no space.
    EXPECT_EQ(DailyBonusCountyDaySettings::WithDayCount("第天", 2, true), "第2天");
    EXPECT_EQ(DailyBonusCountyDaySettings::WithDayCount("", 1, true), "1");
}

}  // namespace
