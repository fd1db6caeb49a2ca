/*
 * Checks how a completed day is written as text and how the list of such days is kept. SaveData
 * adds a day and stores the whole list in the preferences as JSON, while DaysCompletedInfo holds
 * one shared copy in memory. Forget drops that copy, so the next load has to go back to the stored
 * text.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "packages/screens/rewards/DaysCompletedInfo.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LocalDateTime;
using packages::screens::rewards::BonusDayString;
using packages::screens::rewards::DailyBonusDataWrapper;
using packages::screens::rewards::DaysCompletedInfo;

TEST(DailyBonusDay, IsTheLocalDateWithFixedDigitsInAnyLocale) {
    struct Case {
        LocalDateTime now;
        bool everyDay;
        const char* day;
    };
    // With everyDay set the result is month, day and four-digit year; without it, the bare minute
    // of the hour, so 10:05 gives "5".
    const Case cases[] = {
        {{2027, 1, 2, 10, 5, 0}, true, "01/02/2027"},
        {{2026, 12, 31, 23, 59, 59}, true, "12/31/2026"},
        {{987, 7, 4, 0, 0, 0}, true, "07/04/0987"},
        {{2027, 1, 2, 10, 5, 0}, false, "5"},
        {{2027, 1, 2, 10, 59, 0}, false, "59"},
    };
    for (const char* locale : {"C", "de_DE.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8"}) {
        // A locale that is not installed is skipped. The last line of the test sets "C" again
        // because the locale belongs to the whole process.
        if (std::setlocale(LC_ALL, locale) == nullptr) continue;
        for (const Case& c : cases) EXPECT_EQ(BonusDayString(c.now, c.everyDay), c.day) << locale;
    }
    std::setlocale(LC_ALL, "C");
}

// The shared copy outlives a test, so it is dropped before and after each one, both times while
// the harness member is alive.
struct Record : ::testing::Test {
    Record() { DaysCompletedInfo::Forget(); }
    ~Record() override { DaysCompletedInfo::Forget(); }
    engine::testkit::Harness harness;
};

TEST_F(Record, IsStoredAsOneCompactJsonObject) {
    DailyBonusDataWrapper::SaveData("03/02/2027");
    DailyBonusDataWrapper::SaveData("03/04/2027");
    EXPECT_EQ(engine::Preferences::GetString(DailyBonusDataWrapper::DataKeyName),
              R"({"CompletedDaysData":["03/02/2027","03/04/2027"]})");
    DaysCompletedInfo::Forget();
    EXPECT_EQ(DailyBonusDataWrapper::LoadData().CompletedDaysData, (std::vector<std::string>{"03/02/2027", "03/04/2027"}));
    DailyBonusDataWrapper::ClearData();
    EXPECT_FALSE(engine::Preferences::HasKey(DailyBonusDataWrapper::DataKeyName));
    EXPECT_TRUE(DaysCompletedInfo::GetInstance().CompletedDaysData.empty());
}

// Broken JSON, an array at the top, a string in place of the list and a missing list all read as
// no days.
TEST_F(Record, TextThatIsNoRecordReadsAsAnEmptyOne) {
    const tests::LogCapture log;
    for (const char* text : {"", "{", "[1,2]", R"({"CompletedDaysData":"03/02/2027"})", R"({"Other":[]})"}) {
        DaysCompletedInfo::InitialInstance(text);
        EXPECT_TRUE(DaysCompletedInfo::GetInstance().CompletedDaysData.empty()) << text;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not read"));
    DaysCompletedInfo::InitialInstance(R"({"CompletedDaysData":["a",7,"b"]})");
    EXPECT_EQ(DaysCompletedInfo::GetInstance().CompletedDaysData, (std::vector<std::string>{"a", "b"})) << "non-strings are left out";
}

}  // namespace
