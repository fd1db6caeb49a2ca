#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/TestHarness.h"
#include "engine/storage/Json.h"
#include "platform/settings/Settings.h"
#include "tests/support/LogCapture.h"

namespace {
using platform::Settings;
namespace settings = platform::settings;

TEST(Settings, EnvironmentThenSettingsFileThenPlaceholder) {
    engine::testkit::Harness harness;
    unsetenv("ZARVO_REWARDED_AD_UNIT");
    EXPECT_EQ(Settings::Get(settings::kRewardedAdUnit), std::string(settings::kRewardedAdUnit.placeholder));

    engine::WriteJsonFile(harness.DataFolder() / "settings.json", {{"rewardedAdUnit", "00000000000000ff"}, {"bannerAdUnit", 5}});
    EXPECT_EQ(Settings::Get(settings::kRewardedAdUnit), "00000000000000ff");

    setenv("ZARVO_REWARDED_AD_UNIT", "00000000000000ee", 1);
    EXPECT_EQ(Settings::Get(settings::kRewardedAdUnit), "00000000000000ee");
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
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("secret\""), std::string::npos) << line;
}

}  // namespace
