/*
 * Checks the journal file in the data folder, where a backend writes one JSON line for an event it
 * sends. Events go through the facade or straight to a backend, and the lines are then read back
 * and compared with exact text or with what the service recorded. The log backend's output and the
 * limit on the file's size are covered here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "packages/analytics/AnalyticsJournal.h"
#include "packages/analytics/LoggingAnalytics.h"
#include "packages/analytics/PlatformAnalytics.h"
#include "platform/services/analytics/PlatformServicesAnalytics.h"
#include "tests/packages/analytics/AnalyticsTestSupport.h"

namespace {
using packages::analytics::AnalyticsJournal;
using tests::AnalyticsTest;
using OrderedJson = nlohmann::ordered_json;

// Reads the current file line by line. An absent file gives an empty list, and a line that is not
// valid JSON throws and fails the test. The ordered JSON type keeps keys as written, so dump can
// be compared as text.
std::vector<OrderedJson> JournalLines() {
    std::vector<OrderedJson> lines;
    std::ifstream in(AnalyticsJournal::Path());
    for (std::string line; std::getline(in, line);) lines.push_back(OrderedJson::parse(line));
    return lines;
}

TEST_F(AnalyticsTest, EachBackendAppendsOneJsonLinePerEventToTheDataFolder) {
    auto& analytics = Build();
    analytics.LevelFinished(2, 3, "win");
    analytics.CustomEvent("Player Respawn", {"price", "120"});
    EXPECT_EQ(AnalyticsJournal::Path(), harness.DataFolder() / "analytics.jsonl");

    const auto lines = JournalLines();
    // Two events times three backends, in the order product, platform, log for each event. The
    // platform lines hold the changed names and turn numbers into text, so level 2 becomes "2".
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].dump(), R"({"backend":"product","name":"Level Finished","params":[["level",2],["resultStars",3],["result","win"]]})");
    EXPECT_EQ(lines[1].dump(), R"({"backend":"platform","name":"level_finished","params":[["level","2"],["resultstars","3"],["result","win"]]})");
    EXPECT_EQ(lines[2].dump(), R"({"backend":"log","name":"Level Finished","params":[["level",2],["resultStars",3],["result","win"]]})");
    EXPECT_EQ(lines[3].dump(),
              R"({"backend":"product","name":"Player Respawn","params":[["eventParams",["price","120"]],["param0","price"],["param1","120"]]})");
    EXPECT_EQ(lines[4]["name"], "player_respawn");
    EXPECT_EQ(lines[5]["backend"], "log");
}

// Logging is off and the services are not ready, so the product backend alone sends and writes.
TEST_F(AnalyticsTest, BackendsThatDoNotSendWriteNoLine) {
    auto& analytics = Build({.enableLogs = false, .servicesReady = false});
    analytics.ShopClicked();
    const auto lines = JournalLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["backend"], "product");
    EXPECT_TRUE(lines[0]["params"].empty());
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsWrittenAsAValidLine) {
    auto& analytics = Build({.enableLogs = false, .productAnalyticsDisabled = false, .servicesReady = false});
    // The literal is split because b is a hex digit and would be read as part of the escape. The
    // lone byte FF is not valid UTF-8 and comes out as U+FFFD, the three bytes EF BF BD.
    analytics.NewItemApplied(1, "bad\xFF" "byte");
    const auto lines = JournalLines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& params = lines[0]["params"];
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[1], OrderedJson::array({"item", "bad\xEF\xBF\xBD" "byte"}));
}

// "Combo Size" and " combo size" both become combo_size. The line stores parameters as an array of
// pairs, so the values 3 and 4 both stay, in the order sent.
TEST_F(AnalyticsTest, TwoParametersOfOneNormalisedNameAreBothRecordedAsSent) {
    Build({.enableLogs = false});
    // Made apart from the facade, so this event gives one line and not one per backend.
    packages::analytics::PlatformAnalytics platformBackend(availability);
    platformBackend.LogEvent("Combo Made", {{"Combo Size", 3}, {" combo size", 4}, {"Value", true}});
    const auto sent = platform::PlatformServicesAnalytics::Get().Events();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].parameters.size(), 3u);

    const auto lines = JournalLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], sent[0].name);
    const auto& params = lines[0]["params"];
    ASSERT_EQ(params.size(), sent[0].parameters.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        EXPECT_EQ(params[i][0], sent[0].parameters[i].name) << i;
        EXPECT_EQ(params[i][1], sent[0].parameters[i].value) << i;
    }
    EXPECT_EQ(lines[0].dump(),
              R"({"backend":"platform","name":"combo_made","params":[["combo_size","3"],["combo_size","4"],["param_value","true"]]})");
}

TEST_F(AnalyticsTest, TheLogBackendWritesTheEventNameOnlyWhenSwitchedOn) {
    {
        // This capture ends with the block, so the later one does not hold these lines and can
        // check for silence.
        tests::LogCapture log;
        auto& analytics = Build({.enableLogs = true});
        analytics.LevelStarted(4);
        analytics.DistributeUserProperties("Mode", "hard");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Analytics Manager]: Level Started"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[Analytics Manager]: Level Started level"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Analytics Manager]: SetUserProperty: (Mode, hard)"));
        engine::DestroyImmediate(*engine::Find("AnalyticsManager"));
    }
    tests::LogCapture log;
    auto& quiet = Build({.enableLogs = false});
    quiet.LevelStarted(4);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[Analytics Manager]:"));
}

TEST(LoggingAnalytics, SetOnceUserPropertyHasItsOwnLine) {
    tests::LogCapture log;
    packages::analytics::LoggingAnalytics backend(true);
    backend.SetOnceUserProperty("ASMR Haptic Eligible", "False");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Analytics Manager]: SetOnceUserProperty: (ASMR Haptic Eligible, False)"));
}

}  // namespace

namespace {

TEST_F(AnalyticsTest, AFullJournalMovesAsideAndKeepsOneOldFile) {
    auto& analytics = Build({.enableLogs = false, .servicesReady = false});
    // A line here takes about 55 bytes, so five fit in 300 and 20 events need more than two files;
    // the oldest lines are dropped.
    AnalyticsJournal::SetLimit(300);
    for (int i = 0; i < 20; ++i) analytics.ShopClicked();
    // The limit outlives this test's facade, so it is put back before the assertions, which may
    // leave the test early.
    AnalyticsJournal::SetLimit(AnalyticsJournal::kDefaultLimit);
    const auto old = std::filesystem::path(AnalyticsJournal::Path()) += ".1";
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_LE(std::filesystem::file_size(AnalyticsJournal::Path()), 300u);
    EXPECT_LE(std::filesystem::file_size(old), 300u);
    EXPECT_FALSE(JournalLines().empty()) << "the newest events are in the current file";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(harness.DataFolder())) {
        files += entry.path().filename().string().starts_with("analytics.jsonl") ? 1 : 0;
    }
    EXPECT_EQ(files, 2u) << "one current file and one old one";
}

}  // namespace
