/*
 * Checks how names and values are rewritten for the platform analytics service, and when events
 * are let through to it. The first tests call the static helpers directly. The fixture tests send
 * events through a manager from Build(), or through a PlatformAnalytics made by hand, and compare
 * what the service stored, order and duplicates included. Readiness comes from the availability
 * component, so tests that hold or script the dependency check must do so before that component is
 * created. Product analytics serves as the counterpart that receives events even while the
 * platform side drops them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "packages/analytics/PlatformAnalytics.h"
#include "packages/analytics/PlatformAnalyticsExtensions.h"
#include "packages/analytics/RemoteConfigKeysExtensions.h"
#include "tests/packages/analytics/AnalyticsTestSupport.h"

namespace {
using packages::analytics::PlatformAnalytics;
using packages::analytics::PlatformAnalyticsExtensions;
using packages::analytics::RemoteConfigKeysExtensions;
using platform::PlatformParameter;
using tests::AnalyticsTest;

// An input name, the name it must become, and whether the change has to log an error.
struct NameCase {
    std::string input;
    std::string expected;
    bool logsError;
};

TEST(PlatformAnalyticsNames, EventAndParameterNames) {
    const std::string fortyOne(41, 'a');
    // The letter takes two bytes in UTF-8, so 41 of them are 82 bytes and the first 80 bytes are
    // exactly 40 characters. A limit counted in bytes would cut the 40-character case as well.
    const std::string fortyOneAccented = [] {
        std::string s;
        for (int i = 0; i < 41; ++i) s += "\xC3\xA9";  // é
        return s;
    }();
    // Outer blanks are trimmed, ASCII letters are lowered and each inner blank becomes one
    // underscore, so two blanks give two. Forty characters pass untouched; the forty-first is cut
    // off and logged. The string literals are split after an escape such as \x9C because a hex
    // escape takes in all hex digits that follow, and the "be" of "ber" would become part of it.
    const std::vector<NameCase> cases = {
        {"Level Finished", "level_finished", false},
        {"Daily Missions Screen Shown", "daily_missions_screen_shown", false},
        {"resultStars", "resultstars", false},
        {"  Padded Name \t", "padded_name", false},
        {"Two  Blanks", "two__blanks", false},
        {"a__b", "a__b", false},
        // ASCII rules only: no dotless i, and letters outside ASCII keep their case.
        {"TITLE", "title", false},
        {"\xC3\x9C" "ber Stra\xC3\x9F" "e", "\xC3\x9C" "ber_stra\xC3\x9F" "e", false},
        {std::string(40, 'B'), std::string(40, 'b'), false},
        {fortyOne, std::string(40, 'a'), true},
        // Characters are counted, and the cut keeps whole characters.
        {fortyOneAccented.substr(0, 80), fortyOneAccented.substr(0, 80), false},
        {fortyOneAccented, fortyOneAccented.substr(0, 80), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        tests::LogCapture log;
        EXPECT_EQ(PlatformAnalyticsExtensions::NormalizeEventKeyName(c.input), c.expected);
        // Counts instead of searching, so a name within the limit must log no error and an
        // over-long one exactly one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logsError ? 1 : 0);
    }
}

TEST(PlatformAnalyticsNames, AnOverLongNameIsLoggedWithTheNormalisedName) {
    tests::LogCapture log;
    const std::string name = "Player Completed The Sixth Sprint Of World 3";  // 44 characters
    // The result keeps 40 of the 44 characters and loses "ld_3". The log line carries the uncut
    // name, so the event can still be recognised.
    EXPECT_EQ(PlatformAnalyticsExtensions::NormalizeEventKeyName(name), "player_completed_the_sixth_sprint_of_wor");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Length of event key name exceeds 40. Error logged with "
                             "\"player_completed_the_sixth_sprint_of_world_3\"."));
}

TEST(PlatformAnalyticsNames, UserPropertyNames) {
    // User properties follow the same rewriting with a limit of 24. "Interstitial Start Level X"
    // loses "_x" and ends on a whole word, while "Banner Start Level Config" loses one letter.
    // "iOS Simple Haptic Legit" has 23 characters and passes.
    const std::vector<NameCase> cases = {
        {"ASMR Haptic Eligible", "asmr_haptic_eligible", false},
        {"iOS Simple Haptic Legit", "ios_simple_haptic_legit", false},
        {"Interstitial Start Level X", "interstitial_start_level", true},  // 26 characters
        {"Banner Start Level Config", "banner_start_level_confi", true},  // 25 characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        tests::LogCapture log;
        EXPECT_EQ(PlatformAnalyticsExtensions::NormalizeUserPropertyKeyName(c.input), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logsError ? 1 : 0);
        if (c.logsError) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "user property key name exceeds 24"));
        }
    }
}

TEST(PlatformAnalyticsNamesDeathTest, AnEmptyOrBlankNameIsFatal) {
    // This style runs the test binary afresh for the death test instead of going on from a bare
    // fork, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The expected text is a regular expression, hence the escaped full stop. The message quotes
    // the name as it was passed in: the blank name below appears with its three blanks, not
    // trimmed.
    EXPECT_EXIT(PlatformAnalyticsExtensions::NormalizeEventKeyName(""),
                ::testing::ExitedWithCode(engine::Application::kFatalExitCode),
                "Length of a event key name must be at least 1 in length, but was \"\"\\.");
    EXPECT_EXIT(PlatformAnalyticsExtensions::NormalizeUserPropertyKeyName("   "),
                ::testing::ExitedWithCode(engine::Application::kFatalExitCode),
                "Length of a user property key name must be at least 1 in length, but was \"   \"\\.");
}

TEST(RemoteConfigKeyNames, BecomeCapitalisedWords) {
    // Each underscore becomes a blank, each word gets a capital, and blanks at the ends go. So
    // "_x" turns into " X" and then "X", while the double blank inside "A  B" stays. A word that
    // begins with a digit is left as it is.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"banner_start_level", "Banner Start Level"},
        {"bg_music_loop_enabled", "Bg Music Loop Enabled"},
        {"a__b", "A  B"},
        {"_x", "X"},
        {"x_", "X"},
        {"single", "Single"},
        {"q", "Q"},
        {"", ""},
        {"9lives_ok", "9lives Ok"},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(RemoteConfigKeysExtensions::FilterForProductAnalytics(key), expected) << key;
    }
    // Just the first letter changes; the rest is not lowered.
    EXPECT_EQ(RemoteConfigKeysExtensions::Capitalize("hELLO"), "HELLO");
    EXPECT_EQ(RemoteConfigKeysExtensions::Capitalize(""), "");
}

TEST(PlatformAnalyticsValues, BecomeTextWithoutTheLocale) {
    // A culture that writes decimal commas must not change the text.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the next setlocale call may overwrite the text behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    // Where the locale is not installed, setlocale returns null and changes nothing, so the checks
    // below still run but prove less.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(PlatformAnalytics::ValueToText(0.5f), "0.5");
    EXPECT_EQ(PlatformAnalytics::ValueToText(2.25), "2.25");
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!commaLocale) GTEST_LOG_(INFO) << "no decimal-comma locale installed; checked in the C locale only";

    EXPECT_EQ(PlatformAnalytics::ValueToText(true), "true");
    EXPECT_EQ(PlatformAnalytics::ValueToText(false), "false");
    EXPECT_EQ(PlatformAnalytics::ValueToText(std::monostate{}), "no-value");
    EXPECT_EQ(PlatformAnalytics::ValueToText(std::int32_t{-42}), "-42");
    // Too large for 32 bits, so a narrowing conversion on the way would show.
    EXPECT_EQ(PlatformAnalytics::ValueToText(std::int64_t{9000000000}), "9000000000");
    EXPECT_EQ(PlatformAnalytics::ValueToText(std::string("Level 7")), "Level 7");
    EXPECT_EQ(PlatformAnalytics::ValueToText(std::vector<std::string>{"price", "120"}), "[price, 120]");
}

TEST_F(AnalyticsTest, PlatformBackendSendsNormalisedNamesAndTextValuesInOrder) {
    auto& analytics = Build();
    analytics.LevelFinished(3, 2, "win");
    analytics.SoundChanged("off");
    // The list is sent whole under "eventparams" and again with one numbered parameter per
    // element, so two elements make three parameters.
    analytics.CustomEvent("Player Respawn", {"price", "120"});
    const auto events = platform::PlatformServicesAnalytics::Get().Events();
    ASSERT_EQ(events.size(), 3u);
    // "resultStars" has no blank to replace and is merely lowered, giving "resultstars" without an
    // underscore.
    EXPECT_EQ(events[0], (platform::PlatformEvent{
                             "level_finished", {{"level", "3"}, {"resultstars", "2"}, {"result", "win"}}}));
    EXPECT_EQ(events[1], (platform::PlatformEvent{"sound_changed", {{"param_value", "off"}}}));
    EXPECT_EQ(events[2],
              (platform::PlatformEvent{"player_respawn",
                                       {{"eventparams", "[price, 120]"}, {"param0", "price"}, {"param1", "120"}}}));
}

TEST_F(AnalyticsTest, PlatformBackendRenamesValueAndKeepsDuplicateNames) {
    auto& analytics = Build();
    (void)analytics;
    // Made by hand so that raw parameter names can be passed in. The manager above is still
    // needed: Build() supplies the availability component and waits until the check is done.
    PlatformAnalytics backend(availability);
    // " value " and "Value" both normalise to "value", which is renamed to "param_value". "Item
    // Name" and "item_name" also meet in one name. All four must arrive in their original order,
    // so the parameters cannot be kept in a map with unique keys.
    backend.LogEvent("Custom", {{" value ", 1}, {"Value", 2}, {"Item Name", std::string("a")}, {"item_name", 3}});
    const auto events = platform::PlatformServicesAnalytics::Get().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (std::vector<PlatformParameter>{
                                        {"param_value", "1"}, {"param_value", "2"}, {"item_name", "a"}, {"item_name", "3"}}));
}

TEST_F(AnalyticsTest, PlatformBackendDropsEverythingUntilTheServicesAreReady) {
    auto& check = platform::DependencyCheck::Get();
    // Build() holds the check before it adds the component; holding it later could let the worker
    // finish first.
    auto& analytics = Build({.servicesReady = false});
    auto& sdk = platform::PlatformServicesAnalytics::Get();
    analytics.LevelStarted(1);
    analytics.DistributeUserProperties("Early Bird", "yes");
    harness.Step(10);
    EXPECT_TRUE(sdk.Events().empty());
    EXPECT_EQ(sdk.UserProperties().count("early_bird"), 0u);
    EXPECT_EQ(ProductEventNames(), std::vector<std::string>{"Level Started"});  // the others still get it

    // Readiness comes from the check's worker thread; nothing dropped earlier is replayed.
    check.Release();
    check.WaitForChecks();  // on a loaded machine frames alone could outrun the worker
    ASSERT_TRUE(harness.RunUntil([&] { return availability->ServicesInitialized(); }, 100000));
    EXPECT_TRUE(check.RanOffMainThread());
    analytics.LevelStarted(2);
    const auto events = sdk.Events();
    // One event, not two: the level start sent before readiness is gone for good.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (platform::PlatformEvent{"level_started", {{"level", "2"}}}));
}

TEST_F(AnalyticsTest, AFailedDependencyCheckKeepsThePlatformBackendSilent) {
    // Set before Build(), which starts the check and waits for its result.
    platform::DependencyCheck::Get().ScriptStatus(platform::DependencyStatus::UnavailableUpdating);
    auto& analytics = Build();
    harness.Step(3);
    analytics.FirstLaunch();
    analytics.DistributeUserProperties("Key", "v");
    EXPECT_TRUE(platform::PlatformServicesAnalytics::Get().Events().empty());
    EXPECT_TRUE(platform::PlatformServicesAnalytics::Get().UserProperties().empty());
    EXPECT_EQ(ProductEventNames(), std::vector<std::string>{"First Launch"});
}

TEST_F(AnalyticsTest, PlatformBackendWithADestroyedAvailabilityCountsAsNotReady) {
    Build();
    PlatformAnalytics backend(availability);
    // Destroys the component alone, while the backend still refers to it. The services had become
    // ready in Build(), so the missing event is due to the destroyed component and not to an
    // unfinished check.
    engine::DestroyImmediate(*availability);
    backend.LogEvent("Shop Clicked", {});
    EXPECT_TRUE(platform::PlatformServicesAnalytics::Get().Events().empty());
}

}  // namespace
