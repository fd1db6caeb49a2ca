/*
 * Checks the time rules behind the daily missions: how an instant is packed into a stamp, when a
 * stamp counts as another day, and how the countdown to midnight runs and prints. The tests set a
 * zone first and then a frozen local time, because the same text means another instant in another
 * zone. Stamps made from that clock go to the timer component, which compares local dates and not
 * elapsed hours. The clock and the zone are shared by the whole process, so the fixture resets
 * them after each test.
 */
#include "packages/screens/missions/DateStamp.h"
#include "packages/screens/missions/TimerDailyMissionsMono.h"
#include "packages/screens/missions/TimerDisplay.h"

#include "engine/app/TestHarness.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

namespace packages::screens::missions {
namespace {

using engine::LocalDateTime;
using engine::WallClock;

// Sets the zone and a frozen clock for one test, and puts both back.
class ClockFixture : public ::testing::Test {
protected:
    void TearDown() override {
        WallClock::Reset();
        WallClock::SetZone("");
    }
    // The result is dereferenced unchecked, so the text must be a valid local time.
    static LocalDateTime At(const char* text) { return *WallClock::ParseLocal(text); }
};

// In these zone rules the sign is reversed: CET-1 is one hour ahead of UTC and JST-9 nine hours
// ahead. M3.5.0 and M10.5.0 are the last Sundays of March and October, when summer time begins and
// ends.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kTokyo = "JST-9";

TEST_F(ClockFixture, StampsHoldTheUtcInstantMarkedLocal) {
    WallClock::SetZone("UTC0");
    const auto stamp = LocalStampOf(WallClock::FromLocal(At("2026-03-05T10:00:00")));
    // The top two bits carry the kind and the lower 62 the ticks. Local is binary 10, which makes
    // the signed number negative, so stamps must not be compared or tested for sign as plain
    // times. The mask below strips the two bits.
    EXPECT_LT(stamp, 0);                                // bit 63 set
    EXPECT_EQ(static_cast<std::uint64_t>(stamp) >> 62, 2u);  // bit 62 clear
    // 2026-03-05 10:00 UTC in ticks since 0001-01-01.
    EXPECT_EQ(stamp & 0x3FFF'FFFF'FFFF'FFFFLL, 639'083'016'000'000'000LL);
    // Zero is what a day that was never stamped holds. It reads as the first date of the calendar,
    // so it differs from any present date.
    const LocalDateTime authored = LocalDateOfStamp(0);
    EXPECT_EQ(authored.year, 1);
    EXPECT_EQ(authored.month, 1);
    EXPECT_EQ(authored.day, 1);
}

TEST_F(ClockFixture, ANewDayIsAnotherLocalDate) {
    const struct {
        const char* zone;
        const char* stamped;  // local time in `zone` when the day was stamped
        const char* now;      // local time in `zone` now
        const char* readZone; // the zone in force when checking (travel), or null for `zone`
        bool newDay;
    } cases[] = {
        {"UTC0", "2026-03-05T10:00:00", "2026-03-06T00:00:01", nullptr, true},
        {"UTC0", "2026-03-05T10:00:00", "2026-04-05T10:00:00", nullptr, true},  // a month on, same day of month
        {"UTC0", "2026-03-05T00:00:01", "2026-03-05T23:59:59", nullptr, false},
        {"UTC0", "2026-03-05T23:59:59", "2026-03-06T00:00:00", nullptr, true},
        {"UTC0", "2026-03-06T00:00:00", "2026-03-06T00:00:01", nullptr, false},
        {"UTC0", "2026-03-06T08:00:00", "2026-03-05T20:00:00", nullptr, true},  // clock set back a day
        {"UTC0", "2026-03-06T08:00:00", "2026-03-06T07:00:00", nullptr, false}, // set back, same date
        {kBerlin, "2026-03-29T01:30:00", "2026-03-29T03:30:00", nullptr, false}, // across the spring change
        {kBerlin, "2026-03-28T23:30:00", "2026-03-29T00:30:00", nullptr, true},
        {kBerlin, "2026-10-25T02:30:00", "2026-10-25T23:00:00", nullptr, false}, // the autumn change
        {"UTC0", "2026-03-05T23:30:00", "2026-03-06T10:00:00", kTokyo, false},   // stamped 08:30 on the 6th in Tokyo
    };
    for (const auto& c : cases) {
        WallClock::SetZone(c.zone);
        const auto stamp = LocalStampOf(WallClock::FromLocal(At(c.stamped)));
        // The zone is switched after stamping and before the clock is set, so the stamp keeps its
        // instant while `now` is set under the zone in force at the check. With one zone for both,
        // the travel case would not be tested.
        WallClock::SetZone(c.readZone ? c.readZone : c.zone);
        WallClock::SetLocal(At(c.now), /*frozen=*/true);
        engine::testkit::Harness harness;
        auto& timer = engine::CreateObject("Clock").AddComponent<TimerDailyMissionsMono>();
        EXPECT_EQ(timer.CheckNewDay(stamp), c.newDay) << c.stamped << " -> " << c.now;
    }
}

// The event comes from asking for the time left, not from a timer of its own: nothing is announced
// until TimeLeft is called. The countdown aims at 23:59:59, so 13:54:52 gives 10:05:07, one second
// less than the time to midnight.
TEST_F(ClockFixture, TheCountdownAnnouncesMidnightOnceAndTheNextStampIsTomorrow) {
    WallClock::SetZone(kBerlin);
    engine::testkit::Harness harness;
    auto& timer = engine::CreateObject("Clock").AddComponent<TimerDailyMissionsMono>();
    int newDays = 0;
    timer.NewDay().AddListener([&] { ++newDays; });

    WallClock::SetLocal(At("2026-03-05T13:54:52"), true);
    EXPECT_EQ(TimerDisplay::Format(timer.TimeLeft()), "10:05:07");
    WallClock::SetLocal(At("2026-03-05T23:59:50"), true);
    EXPECT_EQ(TimerDisplay::Format(timer.TimeLeft()), "00:00:09");
    EXPECT_EQ(newDays, 0);

    WallClock::SetLocal(At("2026-03-05T23:59:59"), true);
    // Half a second past the target and still before midnight, the rest is shown as zero and not
    // as a negative time, and the event fires. The second call finds the same state and must stay
    // silent.
    WallClock::Advance(0.5);
    EXPECT_EQ(TimerDisplay::Format(timer.TimeLeft()), "00:00:00");
    EXPECT_EQ(newDays, 1);
    timer.TimeLeft();
    EXPECT_EQ(newDays, 1);

    // The clock still stands on the 5th, yet the new stamp already falls on the 6th. Stamped with
    // the 5th, the day just begun would count as old again when midnight passes.
    const LocalDateTime next = LocalDateOfStamp(timer.GetLongStartTime());
    EXPECT_EQ(next.day, 6);
    EXPECT_EQ(next.hour, 0);
}

TEST_F(ClockFixture, CountdownPartsAreTwoDigits) {
    const struct {
        int number;
        const char* text;
    } cases[] = {{0, "00"}, {9, "09"}, {10, "10"}, {23, "23"}};
    for (const auto& c : cases) EXPECT_EQ(TimerDisplay::ChangeDisplayNumber(c.number), c.text);
}

TEST_F(ClockFixture, LocalTimesParseStrictly) {
    EXPECT_TRUE(WallClock::ParseLocal("2026-12-27T08:30:00"));
    EXPECT_TRUE(WallClock::ParseLocal("2024-02-29 00:00:00"));
    // Each text breaks one rule: a 29 February outside a leap year, month 13, hour 24, no time of
    // day, a zone letter after the end, nothing at all, and a moment before 1970. A space in place
    // of the T is accepted above.
    for (const char* bad : {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-12-27T24:00:00", "2026-12-27",
                            "2026-12-27T08:30:00Z", "", "1969-12-31T23:59:59"}) {
        EXPECT_FALSE(WallClock::ParseLocal(bad)) << bad;
    }
}

}  // namespace
}  // namespace packages::screens::missions
