/*
 * Checks where a setting's value comes from: the environment first, then settings.json in the data
 * folder, then the setting's own placeholder. The tests change the file between reads and expect
 * the next Get to follow it. A log capture shows that a bad file or a value of the wrong type is
 * reported, and how often.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/app/TestHarness.h"
#include "engine/storage/Json.h"
#include "platform/settings/Settings.h"
#include "tests/support/LogCapture.h"

namespace {
using platform::Settings;
namespace settings = platform::settings;

// The variable is cleared first because one inherited from the shell would win over the file. The
// file then gives the value ending in ff, and the variable, once set, overrides it with ee.
TEST(Settings, EnvironmentThenSettingsFileThenPlaceholder) {
    engine::testkit::Harness harness;
    unsetenv("ZARVO_REWARDED_AD_UNIT");
    EXPECT_EQ(Settings::Get(settings::kRewardedAdUnit), std::string(settings::kRewardedAdUnit.placeholder));

    engine::WriteJsonFile(harness.DataFolder() / "settings.json", {{"rewardedAdUnit", "00000000000000ff"}, {"bannerAdUnit", 5}});
    EXPECT_EQ(Settings::Get(settings::kRewardedAdUnit), "00000000000000ff");

    setenv("ZARVO_REWARDED_AD_UNIT", "00000000000000ee", 1);
    EXPECT_EQ(Settings::Get(settings::kRewardedAdUnit), "00000000000000ee");
    // The environment belongs to the whole process, so a variable left set would reach later
    // tests.
    unsetenv("ZARVO_REWARDED_AD_UNIT");

    // A value of the wrong type falls back to the placeholder and names the setting, not a value.
    tests::LogCapture log;
    EXPECT_EQ(Settings::Get(settings::kBannerAdUnit), std::string(settings::kBannerAdUnit.placeholder));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bannerAdUnit"));
}

TEST(Settings, AFileThatIsNotAnObjectLeavesThePlaceholders) {
    engine::testkit::Harness harness;
    engine::WriteJsonFile(harness.DataFolder() / "settings.json", engine::Json::array({"secret"}));
    tests::LogCapture log;
    EXPECT_EQ(Settings::Get(settings::kMediationSdkKey), std::string(settings::kMediationSdkKey.placeholder));
    EXPECT_EQ(Settings::Get(settings::kRemoteValuesFile), "");
    // The file's contents may be confidential, so no log line may quote the array's element.
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("secret\""), std::string::npos) << line;
}

}  // namespace

namespace {

// Ten reads of the same broken file, two settings in five rounds, log one error. Once the file is
// rewritten, three reads of the wrong-typed value add just one more, which makes two.
TEST(Settings, ADamagedFileIsReportedOnceNotOncePerSetting) {
    engine::testkit::Harness harness;
    std::ofstream(harness.DataFolder() / "settings.json") << R"({"bannerAdUnit": )";
    tests::LogCapture log;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Settings::Get(settings::kBannerAdUnit), std::string(settings::kBannerAdUnit.placeholder));
        EXPECT_EQ(Settings::Get(settings::kMediationSdkKey), std::string(settings::kMediationSdkKey.placeholder));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    engine::WriteJsonFile(harness.DataFolder() / "settings.json", {{"bannerAdUnit", 5}});
    for (int i = 0; i < 3; ++i) Settings::Get(settings::kBannerAdUnit);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "a mended file counts at once; its wrong value is named once";
}

// One kind of bad settings file, with a fragment of the error it must cause, so that each row
// fails for its own reason.
struct BadSettingsFile {
    const char* name;
    void (*make)(const std::filesystem::path& path);
    const char* logged;
};
void PrintTo(const BadSettingsFile& row, std::ostream* out) { *out << row.name; }

class SettingsFileInPlace : public ::testing::TestWithParam<BadSettingsFile> {};

TEST_P(SettingsFileInPlace, GivesThePlaceholdersAndSaysWhy) {
    engine::testkit::Harness harness;
    const auto path = harness.DataFolder() / "settings.json";
    GetParam().make(path);
    // Capturing starts before the first Get, since the error is logged during the read.
    tests::LogCapture log;
    EXPECT_EQ(Settings::Get(settings::kRewardedAdUnit), std::string(settings::kRewardedAdUnit.placeholder));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().logged));
}

// The pipe row needs the file's type checked before it is opened: opening a pipe for reading
// normally blocks until a writer appears, and the test would hang. The last row expects the
// complaint about the value's type, which can only be reached once the 500 brackets in the note
// have been accepted as text.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileInPlace,
    ::testing::Values(
        BadSettingsFile{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                        "it is a folder"},
        BadSettingsFile{"Pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                        "not a regular file"},
        BadSettingsFile{"NestedTooDeep",
                        [](const std::filesystem::path& p) {
                            // Balanced brackets, so the depth of 100000 is the only thing to
                            // object to.
                            std::ofstream(p) << std::string(100000, '[') << std::string(100000, ']');
                        },
                        "nested deeper than"},
        BadSettingsFile{"DeepInsideAString",
                        [](const std::filesystem::path& p) {
                            // Brackets inside a string are text, not nesting: the file parses.
                            std::ofstream(p) << R"({"note": ")" << std::string(500, '[') << R"(", "rewardedAdUnit": 7})";
                        },
                        "\"rewardedAdUnit\" is not a text"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
