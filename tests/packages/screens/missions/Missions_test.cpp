/*
 * Checks the daily missions from the bottom up: one mission's progress, a day's claim counter, the
 * rotation through the days, and the reading of days from tab-separated text. The first tests
 * build their missions by hand with MissionOf and DayOf, so they need no table. The parser tests
 * feed in short tables, and the last test loads the game's own table and holds its numbers within
 * fixed ranges.
 */
#include "packages/screens/missions/DailyMissionsParser.h"
#include "packages/screens/missions/MissionsForDayContainer.h"

#include "engine/assets/TextResources.h"

#include <gtest/gtest.h>

#include <set>

namespace packages::screens::missions {
namespace {

Mission MissionOf(int type, int target) {
    Mission mission;
    mission.currencyId = type;
    mission.finishValue = target;
    return mission;
}

// Adds through AddMission rather than writing missionsList directly, so a day of three missions
// answers FinishValue() with 3 though nothing here sets it.
MissionsForDay DayOf(std::initializer_list<Mission> missions) {
    MissionsForDay day;
    for (const Mission& mission : missions) day.AddMission(mission);
    return day;
}

// Reports add up and are cut off at the target: 50 and 60 make 110 of 200, while 250 stops at 200
// and a further 40 changes nothing. A report of zero leaves the mission where it was.
TEST(Mission, ProgressStopsAtTheTargetAndCompletesOnce) {
    const struct {
        int target;
        std::vector<int> reports;
        int expectedValue;
        bool expectedComplete;
    } cases[] = {
        {200, {250}, 200, true},       {200, {250, 40}, 200, true}, {200, {50, 60}, 110, false},
        {3, {1, 1, 1}, 3, true},       {3, {1, 1}, 2, false},        {5, {}, 0, false},
        {2, {0}, 0, false},
    };
    for (const auto& c : cases) {
        Mission mission = MissionOf(1, c.target);
        for (const int report : c.reports) mission.SetValue(report);
        EXPECT_EQ(mission.currentValue, c.expectedValue) << c.target;
        EXPECT_EQ(mission.isComplete, c.expectedComplete) << c.target;
    }
}

// Two reports of 1 for type 0 bring both missions of that type to 2: the first is then complete,
// the other stands at 2 of 5.
TEST(MissionsForDay, OneReportAdvancesEveryOpenMissionOfItsType) {
    MissionsForDay day = DayOf({MissionOf(0, 2), MissionOf(1, 300), MissionOf(0, 5)});
    day.SetValueMission(0, 1);
    day.SetValueMission(0, 1);
    day.SetValueMission(3, 1);  // no mission of that type: nothing changes
    EXPECT_EQ(day.missionsList[0].currentValue, 2);
    EXPECT_TRUE(day.missionsList[0].isComplete);
    EXPECT_EQ(day.missionsList[1].currentValue, 0);
    EXPECT_EQ(day.missionsList[2].currentValue, 2);
}

// With three missions the counter reads 1, 2 and then 2 again, because the third claim marks the
// day complete instead of counting. Ask IsComplete() whether a day is over; comparing
// CurrentValue() with FinishValue() would still say 2 of 3.
TEST(MissionsForDay, TheLastClaimCompletesTheDayWithTheCounterOneShort) {
    MissionsForDay day = DayOf({MissionOf(0, 1), MissionOf(1, 1), MissionOf(2, 1)});
    day.SetValue(1);
    EXPECT_EQ(day.CurrentValue(), 1);
    day.SetValue(1);
    EXPECT_EQ(day.CurrentValue(), 2);
    EXPECT_FALSE(day.IsComplete());
    day.SetValue(1);
    EXPECT_EQ(day.CurrentValue(), 2);
    EXPECT_TRUE(day.IsComplete());
    EXPECT_EQ(day.FinishValue(), 3);
}

TEST(MissionsForDayContainer, NextDayWrapsAndClearsTheDayLeftButNotItsShowing) {
    MissionsForDayContainer container;
    container.missionsForDay = {DayOf({MissionOf(0, 1)}), DayOf({MissionOf(1, 10)})};
    container.numberMissionsDay = 1;
    // Day 1 is the last of two, so the next step wraps to 0. This reference holds only while
    // NextMissionsDay() leaves the vector's elements in place.
    MissionsForDay& last = container.missionsForDay[1];
    last.missionsList[0].SetValue(10);
    last.missionsList[0].IsTakenPrize();
    last.SetFirstShow();
    last.IsTakenPrize();
    last.umberAwardsReceived = 1;

    container.NextMissionsDay();
    EXPECT_EQ(container.numberMissionsDay, 0);
    EXPECT_EQ(last.missionsList[0].currentValue, 0);
    EXPECT_FALSE(last.missionsList[0].isComplete);
    EXPECT_FALSE(last.missionsList[0].isTaken);
    EXPECT_FALSE(last.isTaken);
    EXPECT_FALSE(last.firstShow);
    EXPECT_EQ(last.umberAwardsReceived, 0);
    EXPECT_TRUE(last.firstShowing);
    container.NextMissionsDay();
    EXPECT_EQ(container.numberMissionsDay, 1);
}

TEST(DailyMissionsParser, ReadsCellsAsTheTableLaysThemOut) {
    // A mission cell holds type, target, name, reward count, product and group, split at the dots.
    // In the first row the fourth such cell has the same shape but gives the day's own prize. The
    // spaces around a group, the CRLF ending and the blank line must not reach the parsed days.
    const char* table =
        "Day\tM1\tM2\tM3\tPrize\n"
        "First\t0.3.Win levels .60.101.store-hats\t1.300.Earn .50.201. store-heads \t4.3.Drive .70.301.store-bodies\t"
        "0.0.Prize .200.5. blade-rare\r\n"
        "\n"
        "Second\t2.1.Keys .80.102.store-hats\t3.2.Free .90.202.store-heads\t0.4.Win .60.302.store-bodies\t"
        "0.0.Prize .150.6.blade-rare\t7.7.Spare .1.1.x\n";
    const DailyMissionsParse parse = DailyMissionsParser::Parse(table);
    ASSERT_EQ(parse.error, "");
    ASSERT_EQ(parse.days.size(), 2u);
    const MissionsForDay& first = parse.days[0];
    EXPECT_EQ(first.currentMissionName, "First");
    ASSERT_EQ(first.missionsList.size(), 3u);
    EXPECT_EQ(first.missionsList[0].currentMissionName, "Win levels 3");
    EXPECT_EQ(first.missionsList[0].finishValue, 3);
    EXPECT_EQ(first.missionsList[0].rewardCount, 60);
    EXPECT_EQ(first.missionsList[0].productId, 101);
    EXPECT_EQ(first.missionsList[1].groupId, "store-heads");
    EXPECT_EQ(first.rewardCount, 200);
    EXPECT_EQ(first.productId, 5);
    EXPECT_EQ(first.groupId, "blade-rare");  // trimmed
    EXPECT_EQ(first.listCapacity, 4);
    EXPECT_EQ(first.listVersion, 3);
    // Six cells: the prize cell is also read as a fourth mission.
    ASSERT_EQ(parse.days[1].missionsList.size(), 4u);
    EXPECT_EQ(parse.days[1].missionsList[3].finishValue, 0);
    EXPECT_EQ(parse.days[1].missionsList[3].rewardCount, 150);
}

TEST(DailyMissionsParser, ABadLineLeavesTheDaysAsTheyWere) {
    const struct {
        const char* table;
        const char* where;
    } cases[] = {
        {"h\nD\t0.3.a.60.101.g\t1.3.a.60.101.g\t4.3.a.60.101.g\n", "line 2"},
        {"h\nD\t0.3.a.60.101.g\t1.3.a.60.101.g\t4.3.a.60.101.g\t0.0.p.200.5.g\nE\t0.x.a.60.101.g\t1.3.a.1.1.g\t4.3.a.1.1.g\t0.0.p.2.5.g\n",
         "line 3"},
        {"h\nD\t0.3.a.60\t1.3.a.60.101.g\t4.3.a.60.101.g\t0.0.p.200.5.g\n", "line 2"},
        {"h\n", "no days"},
    };
    for (const auto& c : cases) {
        MissionsForDayContainer container;
        container.missionsForDay = {DayOf({MissionOf(0, 9)})};
        std::string error;
        EXPECT_FALSE(DailyMissionsParser::ParseInto(c.table, container, &error));
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        ASSERT_EQ(container.missionsForDay.size(), 1u);
        EXPECT_EQ(container.missionsForDay[0].missionsList[0].finishValue, 9);
    }
}

TEST(DailyMissionsTable, TheCommittedTableIsAWeekOfThreeMissions) {
    const auto text = engine::TextResources::Read("missions/DailyMissions.tsv");
    ASSERT_TRUE(text);
    MissionsForDayContainer container;
    std::string error;
    ASSERT_TRUE(DailyMissionsParser::ParseInto(*text, container, &error)) << error;
    ASSERT_EQ(container.missionsForDay.size(), 7u);
    std::set<int> typesByDay3;
    for (std::size_t d = 0; d < container.missionsForDay.size(); ++d) {
        const MissionsForDay& day = container.missionsForDay[d];
        ASSERT_EQ(day.missionsList.size(), 3u) << d;
        EXPECT_GE(day.rewardCount, 150);
        EXPECT_LE(day.rewardCount, 300);
        EXPECT_FALSE(day.GroupId().empty());
        for (const Mission& mission : day.missionsList) {
            if (d < 3) typesByDay3.insert(mission.currencyId);
            EXPECT_GE(mission.rewardCount, 40);
            EXPECT_LE(mission.rewardCount, 100);
            EXPECT_FALSE(mission.GroupId().empty());
            EXPECT_GT(mission.productId, 0);
            // The range depends on the type: 300 is fine for type 1 but far outside the 2 to 5 of
            // types 0 and 4. A type new to the table needs a case here, or the default branch
            // fails the test.
            switch (mission.currencyId) {
                case 0:
                case 4: EXPECT_TRUE(mission.finishValue >= 2 && mission.finishValue <= 5); break;
                case 2:
                case 3: EXPECT_TRUE(mission.finishValue >= 1 && mission.finishValue <= 3); break;
                case 1: EXPECT_TRUE(mission.finishValue >= 150 && mission.finishValue <= 600); break;
                default: ADD_FAILURE() << "unknown mission type " << mission.currencyId;
            }
        }
    }
    EXPECT_EQ(typesByDay3, (std::set<int>{0, 1, 2, 3, 4}));
    const MissionsForDay& first = container.missionsForDay[0];
    EXPECT_EQ(first.missionsList[0].currencyId, 0);
    EXPECT_EQ(first.missionsList[0].finishValue, 3);
    EXPECT_EQ(first.missionsList[1].currencyId, 1);
    EXPECT_EQ(first.missionsList[1].finishValue, 300);
    EXPECT_EQ(first.missionsList[2].currencyId, 4);
    EXPECT_EQ(first.missionsList[2].finishValue, 3);
}

}  // namespace
}  // namespace packages::screens::missions
