/*
 * Runs the start-up components one at a time against scripted platform services and checks what
 * each service has received. A test scripts the answer or the manifest first, then creates the
 * component, then steps the harness until the start or the delayed answer has come through. The
 * services are reached through static Get() calls, so tests that loop over several cases reset
 * them between passes. Device kind and build manifest are static settings too, and the fixture
 * restores them when a test ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/startup/AnalyticsSdkStartScript.h"
#include "packages/analytics/startup/AttributionSdkScript.h"
#include "packages/analytics/startup/SocialSdkInit.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "platform/attribution/AttributionService.h"
#include "platform/device/Device.h"
#include "platform/game-analytics/GameAnalyticsService.h"
#include "platform/product-analytics/ProductAnalyticsService.h"
#include "platform/social/SocialSdk.h"
#include "tests/support/LogCapture.h"

namespace {
using packages::analytics::AnalyticsInitialize;
using packages::analytics::AttributionSdkScript;
using platform::AttributionService;
using platform::GameAnalyticsService;
using platform::ProductAnalyticsService;
using platform::SocialSdk;

class AnalyticsStartup : public ::testing::Test {
protected:
    AnalyticsStartup() {
        // The iOS test changes this process-wide setting, so it is put back to Android both before
        // and after a test, whatever the order they run in.
        platform::Device::ScriptKind(platform::DeviceKind::Android);
    }
    ~AnalyticsStartup() override {
        platform::Device::ScriptKind(platform::DeviceKind::Android);
        // The override points into this harness's data folder. Left in place, it would make later
        // tests read a manifest that belongs to another run.
        packages::buildinfo::BuildManifestProvider::SetResourceOverride({});
    }

    // Makes this run a distribution build through a manifest of its own.
    void UseManifest(const std::string& target) {
        // Call this before creating the component that reads the manifest. The unnamed stream
        // closes at the end of its statement, so the file is complete before its path is handed
        // over. The target goes into the JSON as it is and must hold no quotes or backslashes.
        const auto path = harness.DataFolder() / "build_manifest.json";
        std::ofstream(path) << R"({"buildNumber":"12","cloudBuildTargetName":")" << target << R"("})";
        packages::buildinfo::BuildManifestProvider::SetResourceOverride(path);
    }

    engine::testkit::Harness harness;
};

TEST_F(AnalyticsStartup, ProductAnalyticsStartsWithItsKeyAndTheHapticProperty) {
    tests::LogCapture log;
    engine::CreateObject("AnalyticsManager").AddComponent<AnalyticsInitialize>(false, false, "secret-product-key");
    auto& service = ProductAnalyticsService::Get();
    EXPECT_FALSE(service.IsInitialized());  // at start, not when created
    harness.Step();
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_TRUE(service.HasKey());
    EXPECT_TRUE(service.LoggingEnabled());  // no manifest: a development build
    EXPECT_EQ(service.UserProperties().at("ASMR Haptic Eligible"), "False");
    // Searches the captured lines of all levels, so the key may not appear even in an
    // informational message. The capture has to exist before the component is created, or early
    // lines would be missed.
    for (const auto& [level, text] : log.lines) EXPECT_EQ(text.find("secret-product-key"), std::string::npos) << text;
}

TEST_F(AnalyticsStartup, DistributionBuildsLeaveTheServiceLoggingOff) {
    UseManifest("android-distribution");
    engine::CreateObject("AnalyticsManager").AddComponent<AnalyticsInitialize>(false, false, "k");
    harness.Step();
    EXPECT_TRUE(ProductAnalyticsService::Get().IsInitialized());
    EXPECT_FALSE(ProductAnalyticsService::Get().LoggingEnabled());
}

TEST_F(AnalyticsStartup, SwitchedOffProductAnalyticsIsNeverStarted) {
    engine::CreateObject("AnalyticsManager").AddComponent<AnalyticsInitialize>(true, true, "k");
    // Product analytics starts within one step when it is on, so three steps leave room for a
    // start that should not happen. The empty property map shows that the haptic property is held
    // back as well.
    harness.Step(3);
    EXPECT_FALSE(ProductAnalyticsService::Get().IsInitialized());
    EXPECT_TRUE(ProductAnalyticsService::Get().UserProperties().empty());
}

// One raw answer from the attribution service and the two dimensions it must lead to.
struct ConversionCase {
    const char* data;
    const char* dimension01;
    const char* dimension02;
};

TEST_F(AnalyticsStartup, ConversionDataFillsBothDimensions) {
    // The status and the media source are judged separately, and what is not recognised becomes
    // "other". "Organic" fails because the match is case-sensitive, while "Apple Search Ads" is
    // turned into "apple_search_ads". A missing field, a value of the wrong type (7 or an array)
    // and text that is not JSON end the same way, so both dimensions are filled whatever arrives.
    const std::vector<ConversionCase> cases = {
        {R"({"af_status":"organic"})", "organic", "other"},
        {R"({"af_status":"non-organic","media_source":"Apple Search Ads"})", "non-organic", "apple_search_ads"},
        {R"({"af_status":"non-organic","media_source":"Snapchat"})", "non-organic", "snapchat"},
        {R"({"af_status":"non-organic","media_source":"vungle_int"})", "non-organic", "vungle_int"},
        {R"({"af_status":"Organic","media_source":"some_new_network"})", "other", "other"},
        {R"({"media_source":"inmobi_int"})", "other", "inmobi_int"},
        {R"({"af_status":7,"media_source":["x"]})", "other", "other"},
        {"not json at all", "other", "other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // All cases share one harness. Without these resets the dimensions of the previous case
        // would still be set, and the wait below would end at once on old values.
        AttributionService::Get().Reset();
        GameAnalyticsService::Get().Reset();
        AttributionService::Get().ScriptConversionData(c.data);
        auto& object = engine::CreateObject("Attribution");
        object.AddComponent<AttributionSdkScript>();
        harness.Step();
        EXPECT_TRUE(AttributionService::Get().IsStarted());
        EXPECT_FALSE(AttributionService::Get().IsDebug());
        EXPECT_EQ(GameAnalyticsService::Get().CustomDimension01(), "");  // the answer comes later
        // The expected values are "other" at the least, so a non-empty second dimension marks the
        // answer as handled. The first is read straight after the wait, so it must be set no later
        // than the second.
        ASSERT_TRUE(harness.RunUntil([] { return !GameAnalyticsService::Get().CustomDimension02().empty(); }, 120));
        EXPECT_EQ(GameAnalyticsService::Get().CustomDimension01(), c.dimension01);
        EXPECT_EQ(GameAnalyticsService::Get().CustomDimension02(), c.dimension02);
        engine::DestroyImmediate(object);
    }
}

TEST_F(AnalyticsStartup, AttributionStartsWithTheSettingsAndNeverLogsTheKey) {
    tests::LogCapture log;
    // Written before the component exists, because the key and the app id are expected in the
    // service after its first step.
    std::ofstream(harness.DataFolder() / "settings.json")
        << R"({"attributionDevKey":"dev-key-from-settings","attributionAppId":"1234567890"})";
    engine::CreateObject("Attribution").AddComponent<AttributionSdkScript>();
    harness.Step();
    EXPECT_TRUE(AttributionService::Get().HasDevKey());
    EXPECT_EQ(AttributionService::Get().AppId(), "1234567890");
    for (const auto& [level, text] : log.lines) EXPECT_EQ(text.find("dev-key-from-settings"), std::string::npos) << text;
}

TEST_F(AnalyticsStartup, AConversionFailureIsOnlyLogged) {
    tests::LogCapture log;
    AttributionService::Get().ScriptConversionFailure("network unreachable");
    engine::CreateObject("Attribution").AddComponent<AttributionSdkScript>();
    // A fixed number of steps, since a failure sets no dimension that could be waited for.
    harness.Step(60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "didReceiveConversionDataWithError: network unreachable"));
    EXPECT_EQ(GameAnalyticsService::Get().CustomDimension01(), "");
    EXPECT_EQ(GameAnalyticsService::Get().CustomDimension02(), "");

    AttributionService::Get().SimulateAppOpenAttribution(R"({"link":"x"})");
    // The second argument turns the text into a failure, which takes the other callback and its
    // own log line.
    AttributionService::Get().SimulateAppOpenAttribution("timeout", true);
    harness.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "onAppOpenAttribution: {\"link\":\"x\"}"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "onAppOpenAttributionFailure: timeout"));
}

TEST_F(AnalyticsStartup, AListenerDestroyedBeforeTheAnswerIsNotCalled) {
    auto& object = engine::CreateObject("Attribution");
    object.AddComponent<AttributionSdkScript>();
    harness.Step();
    // Destroyed between start and answer: the step above has started the service, and the answer
    // does not come within that same step.
    engine::DestroyImmediate(object);
    harness.Step(60);
    EXPECT_EQ(GameAnalyticsService::Get().CustomDimension01(), "");
}

TEST_F(AnalyticsStartup, GameAnalyticsStartsAtOnceOutsideIOS) {
    engine::CreateObject("GameAnalytics").AddComponent<packages::analytics::AnalyticsSdkStartScript>();
    harness.Step();
    EXPECT_EQ(GameAnalyticsService::Get().InitializeCalls(), 1);
    // Outside iOS no tracking permission is asked for, so there is nothing to wait for and the
    // service starts in the first step.
    EXPECT_EQ(GameAnalyticsService::Get().AuthorizationRequests(), 0);
    EXPECT_TRUE(GameAnalyticsService::Get().AdImpressionsSubscribed());
}

TEST_F(AnalyticsStartup, OnIOSGameAnalyticsStartsAfterAnyTrackingAnswer) {
    platform::Device::ScriptKind(platform::DeviceKind::IOS);
    // A refusal counts as an answer too: Denied and Restricted must lead to the same start as
    // Authorized.
    for (const auto answer : {platform::TrackingAuthorizationStatus::NotDetermined, platform::TrackingAuthorizationStatus::Restricted,
                              platform::TrackingAuthorizationStatus::Denied, platform::TrackingAuthorizationStatus::Authorized}) {
        SCOPED_TRACE(platform::ToString(answer));
        // Sets the call counts back to zero for this pass. Objects from earlier passes stay in the
        // world, but they have already started and must add no second request.
        GameAnalyticsService::Get().Reset();
        GameAnalyticsService::Get().ScriptTrackingAnswer(answer);
        engine::CreateObject("GameAnalytics").AddComponent<packages::analytics::AnalyticsSdkStartScript>();
        harness.Step();
        EXPECT_EQ(GameAnalyticsService::Get().AuthorizationRequests(), 1);
        // After one step the request is out and the start is still waiting for its answer. The
        // subscription to ad impressions does not wait for it.
        EXPECT_EQ(GameAnalyticsService::Get().InitializeCalls(), 0);
        EXPECT_TRUE(GameAnalyticsService::Get().AdImpressionsSubscribed());
        EXPECT_TRUE(harness.RunUntil([] { return GameAnalyticsService::Get().InitializeCalls() == 1; }, 60));
    }
}

TEST_F(AnalyticsStartup, SocialSdkIsActivatedOnceItReportsInitialised) {
    tests::LogCapture log;
    engine::CreateObject("Social").AddComponent<packages::analytics::SocialSdkInit>();
    // No step has run yet, so this checks the state directly after the component was added.
    EXPECT_EQ(SocialSdk::Get().ActivateCalls(), 0);  // the answer never comes inside the call
    ASSERT_TRUE(harness.RunUntil([] { return SocialSdk::Get().IsInitialized(); }, 60));
    EXPECT_EQ(SocialSdk::Get().ActivateCalls(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Social SDK initialised"));

    // Next scene: already initialised, activated at once.
    engine::CreateObject("Social").AddComponent<packages::analytics::SocialSdkInit>();
    EXPECT_EQ(SocialSdk::Get().ActivateCalls(), 2);
    EXPECT_EQ(SocialSdk::Get().InitCalls(), 1);
}

TEST_F(AnalyticsStartup, AFailedSocialStartIsLoggedAndTheAppIsNotActivated) {
    tests::LogCapture log;
    SocialSdk::Get().ScriptInitFails(true);
    engine::CreateObject("Social").AddComponent<packages::analytics::SocialSdkInit>();
    // Steps a fixed count because the success that other tests wait for will not come here.
    harness.Step(30);
    EXPECT_FALSE(SocialSdk::Get().IsInitialized());
    EXPECT_EQ(SocialSdk::Get().ActivateCalls(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Social SDK failed to initialise"));
}

TEST_F(AnalyticsStartup, TimeStopsWhileTheSocialSdkHidesTheGame) {
    engine::CreateObject("Social").AddComponent<packages::analytics::SocialSdkInit>();
    // Lets the SDK finish its start before the game is hidden.
    harness.Step(10);
    SocialSdk::Get().SimulateGameShown(false);
    harness.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const double before = engine::Time::Now();
    harness.Step(10);
    // An exact comparison of doubles is right here: with a time scale of 0 the ten steps add
    // nothing to the clock.
    EXPECT_EQ(engine::Time::Now(), before);
    SocialSdk::Get().SimulateGameShown(true);
    harness.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
