/*
 * Checks how configuration values travel from the built-in defaults, through fetching and
 * activation of remote values, to the typed properties, and how stored overrides are laid on top.
 * Most tests build a scene with readiness held, write a remote file, let readiness through and
 * then read the component's Presenter or the view from the factory. The order matters: remote
 * values have to be on disk before the fetch, and log captures begin after settling so that they
 * hold just the reads under test. FASTLANE_DISTRIBUTION decides whether the factory hands out the
 * live view or an override view.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Preferences.h"
#include "packages/remote-config/ConfigValueExtensions.h"
#include "packages/remote-config/DefaultConfigValues.h"
#include "packages/remote-config/LocalConfigPresenterImpl.h"
#include "packages/remote-config/LunavexConfigForAdminPanel.h"
#include "packages/remote-config/RemoteConfigErrors.h"
#include "tests/packages/remote-config/RemoteConfigFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using packages::remoteconfig::ConfigValueExtensions;
using packages::remoteconfig::LunavexConfig;
using packages::remoteconfig::LunavexRemoteConfigFactory;
using platform::DependencyStatus;

// Every property against the default table, read through the given view.
void ExpectDefaults(const LunavexConfig& c) {
    // The 25 checks follow the order of the default table: GetXButtonType is the eighteenth here
    // and its key sits at index 17 there.
    EXPECT_EQ(c.BannerAdStartingLevel(), 1);
    EXPECT_EQ(c.InterstitialAdFrequencySeconds(), 0);
    EXPECT_EQ(c.InterstitialAdShowAmount(), 1);
    EXPECT_EQ(c.InterstitialAdSkipAmount(), 0);
    EXPECT_EQ(c.InterstitialAdStartingLevel(), 2);
    EXPECT_FLOAT_EQ(c.ConfigContinuousHapticDuration(), 20.0f);
    EXPECT_TRUE(c.ContinuousHapticEnabled());
    EXPECT_FLOAT_EQ(c.ConfigContinuousHapticIntensity(), 0.36f);
    EXPECT_FLOAT_EQ(c.ConfigContinuousHapticSharpness(), 0.16f);
    EXPECT_FLOAT_EQ(c.BladeGrowthRate(), 1.0f);
    EXPECT_EQ(c.HapticFramesSkipCount(), 3);
    EXPECT_FALSE(c.HeroWobblingHead());
    EXPECT_FALSE(c.OptimizedSlicing());
    EXPECT_FALSE(c.RandomizeLevels());
    EXPECT_EQ(c.ShopStartLevel(), 12);
    EXPECT_FLOAT_EQ(c.SlicingAngularDrag(), 22.0f);
    EXPECT_EQ(c.ChestBoxDeltaPercentage(), 10);
    EXPECT_EQ(c.GetXButtonType(), "countdown");
    EXPECT_FALSE(c.LocationFinishedScreenEnabled());
    EXPECT_TRUE(c.ShowGdprConsentForm());
    EXPECT_FALSE(c.BackgroundMusicLoopEnabled());
    EXPECT_EQ(c.AntiAliasingLevel(), 0);
    // Read as a number, although the name sounds like a switch.
    EXPECT_EQ(c.NativeShopPopUpEnabled(), 0);
    EXPECT_EQ(c.VipScreenLevelStart(), 7);
    EXPECT_EQ(c.VipScreenOptionIndex(), 0);
}

TEST(RemoteConfigDefaults, TheTableHoldsEveryKeyInPropertyOrder) {
    const auto& defaults = packages::remoteconfig::DefaultConfigValues::Defaults();
    // Stops the test on a wrong size, as the fixed index below would otherwise reach past the end.
    ASSERT_EQ(defaults.size(), 25u);
    EXPECT_EQ(defaults.front().first, "banner_start_level");
    EXPECT_EQ(defaults[17].first, "final_screen_get_x_button_type");
    EXPECT_EQ(defaults.back().first, "vip_screen_option_index");
    engine::testkit::Harness harness;
    ExpectDefaults(packages::remoteconfig::LocalConfigPresenterImpl());
}

TEST(RemoteConfig, ReadsTheLocalDefaultsUntilThePlatformServicesAreReady) {
    // Without the hold, the check could complete on its worker during the 30 frames and the remote
    // 9 would show up.
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.WriteRemote({{"banner_start_level", 9}});
    scene.harness.Step(30);
    EXPECT_EQ(scene.Service().FetchCount(), 0);
    ExpectDefaults(*scene.component->Presenter);
    // The factory's view falls back to the same defaults, as no override is stored.
    ExpectDefaults(*LunavexRemoteConfigFactory::Create());
}

TEST(RemoteConfig, ReadsTheLocalDefaultsWhenTheDependencyCheckFails) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    // The status has to be set before the release, so that the waiting check completes with it.
    platform::DependencyCheck::Get().ScriptStatus(DependencyStatus::UnavailableUpdating);
    scene.WriteRemote({{"banner_start_level", 9}});
    platform::DependencyCheck::Get().Release();
    platform::DependencyCheck::Get().WaitForChecks();
    // Runs a fixed number of frames because BecomeReadyAndSettle waits for Initialized, which
    // stays false after a failed check.
    scene.harness.Step(60);
    EXPECT_FALSE(scene.component->Initialized());
    EXPECT_EQ(scene.Service().FetchCount(), 0);
    ExpectDefaults(*scene.component->Presenter);
}

TEST(RemoteConfig, RegistersSettingsAndDefaultsThenReadsFetchedValues) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    // Mixes numbers, text and a boolean on purpose: each property must convert whatever JSON type
    // was sent.
    scene.WriteRemote({{"banner_start_level", 4},
                       {"blade_growth_rate", "1.5"},
                       {"hero_wobbling_head", true},
                       {"final_screen_get_x_button_type", "static"},
                       {"inter_start_level", 4294967297LL}});
    scene.BecomeReadyAndSettle();
    EXPECT_EQ(scene.Service().Settings().fetchTimeoutMilliseconds, 0u);
    EXPECT_EQ(scene.Service().Settings().minimumFetchIntervalMilliseconds, 0u);
    EXPECT_EQ(scene.Service().FetchCount(), 1);

    const auto& live = *scene.component->Presenter;
    EXPECT_EQ(live.BannerAdStartingLevel(), 4);
    EXPECT_FLOAT_EQ(live.BladeGrowthRate(), 1.5f);
    EXPECT_TRUE(live.HeroWobblingHead());
    EXPECT_EQ(live.GetXButtonType(), "static");
    EXPECT_EQ(live.InterstitialAdStartingLevel(), 1);  // the low 32 bits of 2^32 + 1
    EXPECT_EQ(live.ShopStartLevel(), 12);              // not set remotely: the default
    EXPECT_EQ(live.Value("banner_start_level"), "4");
    // All keys are listed, not just the five sent remotely.
    EXPECT_EQ(live.Keys().size(), 25u);
}

TEST(RemoteConfig, WithoutARemoteValuesFileTheDefaultsStay) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    // The fixture wrote this file to name the remote values file. Without it a fetch is still
    // made, but it brings no values.
    std::filesystem::remove(scene.harness.DataFolder() / "settings.json");
    scene.BecomeReadyAndSettle();
    EXPECT_EQ(scene.Service().FetchCount(), 1);
    ExpectDefaults(*scene.component->Presenter);
}

TEST(RemoteConfig, AResumeFetchesAgainAndValuesChangeOnlyOnceActivated) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.WriteRemote({{"shop_start_level", 20}});
    scene.BecomeReadyAndSettle();
    // The reference is kept across the later fetches: new values must appear in the same object,
    // not in a replaced one.
    const auto& live = *scene.component->Presenter;
    ASSERT_EQ(live.ShopStartLevel(), 20);

    scene.WriteRemote({{"shop_start_level", 30}});
    scene.harness.Pause(true);
    scene.Settle();
    EXPECT_EQ(scene.Service().FetchCount(), 1);  // a pause fetches nothing
    EXPECT_EQ(live.ShopStartLevel(), 20);

    scene.harness.Pause(false);
    // Two frames are enough to ask for the fetch but not to complete and activate it, which is the
    // state checked next.
    scene.harness.Step(2);
    EXPECT_EQ(scene.Service().FetchCount(), 2);
    EXPECT_EQ(live.ShopStartLevel(), 20);  // fetched, not yet activated
    scene.Settle();
    EXPECT_EQ(live.ShopStartLevel(), 30);
}

TEST(RemoteConfig, EachPauseOrResumeBeforeReadinessFetchesOnceReady) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.harness.Step(3);
    scene.harness.Pause(true);
    scene.harness.Pause(false);
    scene.harness.Pause(true);
    scene.harness.Pause(false);
    // Gives the queued fetches frames in which they could start too early; readiness is still
    // held, so none may.
    scene.harness.Step(10);
    EXPECT_EQ(scene.Service().FetchCount(), 0);
    scene.BecomeReadyAndSettle();
    // Requests made before readiness are neither dropped nor merged, and the pauses add none.
    EXPECT_EQ(scene.Service().FetchCount(), 3);  // the start and the two resumes
}

TEST(RemoteConfig, AFailedFetchKeepsTheValuesItHad) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.WriteRemote({{"shop_start_level", 20}});
    scene.BecomeReadyAndSettle();
    scene.WriteRemote({{"shop_start_level", 30}});
    // The file already holds 30, so any fetch that got through would change the level from 20. One
    // pass cuts the network and the other makes the service itself fail.
    for (const bool unreachable : {true, false}) {
        if (unreachable) engine::Input::SetReachable(false);
        else scene.Service().ScriptFetchFailure(true);
        scene.harness.Pause(false);
        scene.Settle();
        // Both faults are cleared after each pass, so the next fetch fails for its own reason
        // alone.
        engine::Input::SetReachable(true);
        scene.Service().ScriptFetchFailure(false);
        EXPECT_EQ(scene.component->Presenter->ShopStartLevel(), 20);
    }
    // A file that is not an object counts as a failed fetch too.
    std::ofstream(scene.RemoteFile()) << "[1, 2";
    // The temporary stream closed at the end of its statement, so the broken text is on disk
    // before this resume fetches it.
    scene.harness.Pause(false);
    scene.Settle();
    EXPECT_EQ(scene.component->Presenter->ShopStartLevel(), 20);
}

TEST(RemoteConfig, AnUnparsableRemoteFloatIsLoggedWithItsSourceAndReadsAsTheDefault) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    // A comma is not accepted as a decimal point, so this text has no float value and the property
    // falls back to 22.
    scene.WriteRemote({{"slicing_angular_drag", "1,5"}});
    scene.BecomeReadyAndSettle();
    tests::LogCapture log;
    EXPECT_FLOAT_EQ(scene.component->Presenter->SlicingAngularDrag(), 22.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tried to parse \"1,5\" to float and failed. It came from \"Remote\"."));

    // The override view reads the live value first, so the fault shows even with an override.
    engine::Preferences::SetFloat("slicing_angular_drag", 3.0f);
    // The first capture already holds this message. A fresh one proves that the second read
    // reports the fault again, even though the value is unchanged.
    tests::LogCapture again;
    EXPECT_FLOAT_EQ(LunavexRemoteConfigFactory::Create()->SlicingAngularDrag(), 3.0f);
    EXPECT_TRUE(again.Contains(engine::LogLevel::Error, "Tried to parse \"1,5\""));
}

TEST(RemoteConfig, ARemoteNumberOutsideItsRangeReadsAsTheDefaultWithAWarning) {
    // One remote value, the number its property must give, and whether a range warning is
    // expected.
    struct Case {
        const char* key;
        engine::Json remote;
        double read;   // what the live view gives
        bool warned;
    };
    const Case cases[] = {
        {"blade_growth_rate", "0", 1.0, true},     // would grow the blade downwards
        {"blade_growth_rate", "0.5", 1.0, true},
        {"blade_growth_rate", "10", 10.0, false},  // bounds are inside
        {"blade_growth_rate", "1", 1.0, false},
        {"haptic_frames_skip", 0, 3, true},        // would tap without end
        {"haptic_frames_skip", 5, 5, false},
        {"shop_start_level", 55, 12, true},
        {"slicing_angular_drag", "14.9", 22.0, true},
        {"continuous_haptic_intensity", "0.5", 0.5, false},
        {"inter_ad_freq_seconds", 301, 0, true},
        {"anti_aliasing_level", 8, 0, true},
        {"vip_screen_level_start", 100000000, 100000000, false},  // kept free
    };
    for (const auto& c : cases) {
        // The parentheses build a string from the dumped value first; adding the key to the bare
        // literal would be adding two char pointers, which does not compile.
        SCOPED_TRACE(c.key + (" = " + c.remote.dump()));
        // A new scene for each case keeps values and logged reads of one case out of the next.
        tests::RemoteConfigScene scene(/*holdReadiness=*/true);
        scene.WriteRemote({{c.key, c.remote}});
        scene.BecomeReadyAndSettle();
        tests::LogCapture log;
        // Value gives the raw text and must not be corrected: a shop_start_level of 55 reads as 12
        // through the property but stays "55" here.
        const std::string text = scene.component->Presenter->Value(c.key);
        const auto& live = *scene.component->Presenter;
        const std::string key = c.key;
        // The last branch takes every key not named above it, so a new key in the table needs its
        // own branch or it would be compared with VipScreenLevelStart.
        const double read = key == "blade_growth_rate"             ? live.BladeGrowthRate()
                            : key == "haptic_frames_skip"          ? live.HapticFramesSkipCount()
                            : key == "shop_start_level"            ? live.ShopStartLevel()
                            : key == "slicing_angular_drag"        ? live.SlicingAngularDrag()
                            : key == "continuous_haptic_intensity" ? live.ConfigContinuousHapticIntensity()
                            : key == "inter_ad_freq_seconds"       ? live.InterstitialAdFrequencySeconds()
                            : key == "anti_aliasing_level"         ? live.AntiAliasingLevel()
                                                                   : live.VipScreenLevelStart();
        EXPECT_NEAR(read, c.read, 1e-6);
        // Compared in both directions, so a warning for a value on its bound fails as well.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "\"" + key + "\" is outside"), c.warned);
        // Text is taken without the quotes that dump would add; a number such as 5 is dumped as
        // "5".
        EXPECT_EQ(text, c.remote.is_string() ? c.remote.get<std::string>() : c.remote.dump()) << "the text stays as sent";
    }
}

TEST(RemoteConfig, AnOverrideOutsideTheRangeIsTheTestersChoiceAndStays) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.BecomeReadyAndSettle();
    // The same 0.5 sent remotely would be replaced by 1; the range check applies to remote values,
    // not to stored ones.
    engine::Preferences::SetFloat("blade_growth_rate", 0.5f);
    EXPECT_FLOAT_EQ(LunavexRemoteConfigFactory::Create()->BladeGrowthRate(), 0.5f);
}

TEST(RemoteConfig, DevelopmentBuildsLogTheSourceAndValueOfEachReadOncePerChange) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.WriteRemote({{"blade_growth_rate", "1.5"}});
    scene.BecomeReadyAndSettle();
    const auto& live = *scene.component->Presenter;
    tests::LogCapture log;
    live.BladeGrowthRate();
    live.ShopStartLevel();
    live.BladeGrowthRate();  // unchanged: not logged again
    // The whole capture is compared, so the repeated read must add nothing and no other line may
    // appear. Each logged read gives two lines, source first.
    const std::vector<std::pair<engine::LogLevel, std::string>> expected{
        {engine::LogLevel::Info, "Source: Remote"}, {engine::LogLevel::Info, "Value: 1.5"},
        {engine::LogLevel::Info, "Source: Default"}, {engine::LogLevel::Info, "Value: 12"}};
    EXPECT_EQ(log.lines, expected);

    scene.WriteRemote({{"blade_growth_rate", "2"}});
    // A resume makes the service fetch the new file, even without a pause before it.
    scene.harness.Pause(false);
    scene.Settle();
    tests::LogCapture changed;
    live.BladeGrowthRate();
    EXPECT_TRUE(changed.Contains(engine::LogLevel::Info, "Value: 2"));
}

TEST(RemoteConfig, DistributionBuildsLogNoReads) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    // Set after the scene is built, because its constructor clears the variable; its destructor
    // clears it again for the next test.
    setenv("FASTLANE_DISTRIBUTION", "true", 1);
    scene.BecomeReadyAndSettle();
    tests::LogCapture log;
    EXPECT_FLOAT_EQ(LunavexRemoteConfigFactory::Create()->BladeGrowthRate(), 1.0f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Source: "));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Value: "));
}

TEST(ConfigValueExtensions, ParsesDigitsAndOnePointOnly) {
    struct Case {
        const char* text;
        bool parses;
        float value;
    };
    // A point may lead or trail as long as there is a digit, so ".5" and "3." parse but "." does
    // not. Signs, spaces, exponents, thousands separators and a second point are refused, and so
    // are the words for special float values.
    const Case cases[] = {
        {"1.5", true, 1.5f}, {"20", true, 20.0f}, {"0.36", true, 0.36f}, {".5", true, 0.5f}, {"3.", true, 3.0f},
        {"1,5", false, 0},   {"-1", false, 0},    {"+1", false, 0},      {" 1", false, 0},  {"1 ", false, 0},
        {"1e3", false, 0},   {"1.2.3", false, 0}, {"", false, 0},        {".", false, 0},   {"1,000", false, 0},
        {"nan", false, 0},   {"inf", false, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = ConfigValueExtensions::ParseFloat(c.text);
        EXPECT_EQ(parsed.has_value(), c.parses) << '"' << c.text << '"';
        // Reads the result only if there is one, so a wrong refusal is reported above without
        // touching an empty optional.
        if (parsed && c.parses) {
            EXPECT_FLOAT_EQ(*parsed, c.value) << c.text;
        }
    }
}

TEST(ConfigValueExtensions, ParsingIgnoresTheProcessLocale) {
    // Setting the classic locale returns the one in force, which is kept for restoring.
    const std::locale previous = std::locale::global(std::locale::classic());
    try {
        // German uses a comma as its decimal sign, so a parser that followed the locale would stop
        // at the point in "1.25". The constructor throws if the system lacks this locale.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // No such locale on this machine; the classic one still checks the parse.
    }
    const auto parsed = ConfigValueExtensions::ParseFloat("1.25");
    // Restored before the assertions, since a failing ASSERT leaves the test at once and the
    // locale would stay changed for later tests.
    std::locale::global(previous);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FLOAT_EQ(*parsed, 1.25f);
}

TEST(RemoteConfigFactory, OutsideDistributionBuildsOverridesWin) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.WriteRemote({{"shop_start_level", 20}, {"optimized_slicing", true}});
    scene.BecomeReadyAndSettle();

    const auto first = LunavexRemoteConfigFactory::Create();
    const auto second = LunavexRemoteConfigFactory::Create();
    EXPECT_NE(first.get(), second.get());  // a new override view on every call
    EXPECT_NE(first.get(), scene.component->Presenter.get());
    EXPECT_EQ(first->ShopStartLevel(), 20);  // no override: the live value

    // Stored after the views were created: an override is looked up on each read, so the existing
    // view must see it.
    engine::Preferences::SetInt("shop_start_level", 5);
    engine::Preferences::SetString("final_screen_get_x_button_type", "wheel");
    // The remote value is true, so a false result shows that a stored 2 counts as an override and
    // does not fall through to the live value.
    engine::Preferences::SetInt("optimized_slicing", 2);  // only 1 reads as true
    engine::Preferences::SetInt("hero_wobbling_head", 1);
    EXPECT_EQ(first->ShopStartLevel(), 5);
    EXPECT_EQ(first->GetXButtonType(), "wheel");
    EXPECT_FALSE(first->OptimizedSlicing());
    EXPECT_TRUE(first->HeroWobblingHead());
    EXPECT_TRUE(first->Keys().empty());
    // The override view has no list or raw text of its own: Value gives "0" even with 5 stored and
    // 20 live.
    EXPECT_EQ(first->Value("shop_start_level"), "0");
}

TEST(RemoteConfigFactory, SettersStoreUnderTheKey) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    // Built directly so that the setters can be reached; the factory result is used for reading in
    // the other tests.
    auto view = std::make_shared<packages::remoteconfig::LunavexConfigForAdminPanel>(scene.component->Presenter);
    view->RandomizeLevels(true);
    view->BladeGrowthRate(2.5f);
    view->GetXButtonType("static");
    view->VipScreenLevelStart(3);
    // The fallback of -1 tells a missing entry from a stored 0, which matters for the false case
    // at the end.
    EXPECT_EQ(engine::Preferences::GetInt("randomize_levels", -1), 1);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("blade_growth_rate"), 2.5f);
    EXPECT_EQ(engine::Preferences::GetString("final_screen_get_x_button_type"), "static");
    EXPECT_TRUE(view->RandomizeLevels());
    EXPECT_EQ(view->VipScreenLevelStart(), 3);
    view->RandomizeLevels(false);
    EXPECT_EQ(engine::Preferences::GetInt("randomize_levels", -1), 0);
}

TEST(RemoteConfigFactory, DistributionBuildsGetTheLiveViewAndIgnoreOverrides) {
    tests::RemoteConfigScene scene(/*holdReadiness=*/true);
    scene.WriteRemote({{"shop_start_level", 20}});
    scene.BecomeReadyAndSettle();
    // Stored on purpose so that there is an override to ignore: reading 5 instead of 20 would mean
    // the override view was used.
    engine::Preferences::SetInt("shop_start_level", 5);
    setenv("FASTLANE_DISTRIBUTION", "true", 1);
    const auto config = LunavexRemoteConfigFactory::Create();
    // The same object and not a copy, unlike the new view per call outside distribution builds.
    EXPECT_EQ(config.get(), scene.component->Presenter.get());
    EXPECT_EQ(config->ShopStartLevel(), 20);
    EXPECT_EQ(config->Keys().size(), 25u);
}

TEST(RemoteConfigFactory, FailsWithoutTheTaggedObjectOrItsComponent) {
    // A bare harness is used because RemoteConfigScene would create the tagged object.
    engine::testkit::Harness harness;
    try {
        LunavexRemoteConfigFactory::Create();
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test too.
        ADD_FAILURE() << "no object is tagged";
    } catch (const engine::NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "Either add the game object to the scene, or don't use this method.");
    }
    // With the object tagged, the lookup gets one step further and fails on the component instead,
    // with a different exception type.
    engine::CreateObject("RemoteConfig").SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
    try {
        LunavexRemoteConfigFactory::Create();
        ADD_FAILURE() << "the object has no component";
    } catch (const packages::remoteconfig::AssertionError& e) {
        EXPECT_STREQ(e.what(), "RemoteConfigComponent is non-existent");
        EXPECT_EQ(e.UserMessage(), "Check component to be existent.");
    }
}

}  // namespace
