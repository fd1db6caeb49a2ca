/*
 * Checks that remote-config values are reported as user properties of product analytics after a
 * delay counted in fixed steps. BuildScene sets up the manager, the tagged config object, a step
 * counter and finally the initializer that does the reporting. Its two switches decide whether
 * there is anything to report and whether product analytics takes it. The tests then run the
 * harness up to or past the delay and look at the stored properties.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/RemoteConfigKeysExtensions.h"
#include "packages/analytics/startup/UserPropertiesInitializer.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "platform/product-analytics/ProductAnalyticsService.h"
#include "platform/services/DependencyCheck.h"

namespace {
using packages::analytics::UserPropertiesInitializer;
using platform::ProductAnalyticsService;

// Counts fixed steps because the delay is measured in them, and a frame need not contain exactly
// one.
struct StepCounter : engine::Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class UserPropertiesReport : public ::testing::Test {
protected:
    // The override is static and would outlive the data folder it points into.
    ~UserPropertiesReport() override { packages::buildinfo::BuildManifestProvider::SetResourceOverride({}); }

    // The manifest comes first so that components created afterwards already see a distribution
    // build. Without one the build counts as development.
    void BuildScene(bool productAnalyticsDisabled, bool distribution) {
        if (distribution) {
            const auto path = harness.DataFolder() / "build_manifest.json";
            std::ofstream(path) << R"({"buildNumber":"3","cloudBuildTargetName":"ios-distribution"})";
            packages::buildinfo::BuildManifestProvider::SetResourceOverride(path);
        }
        auto& manager = engine::CreateObject("AnalyticsManager");
        manager.AddComponent<packages::availability::ServicesAvailabilityComponent>();
        manager.AddComponent<packages::analytics::AnalyticsInitialize>(false, productAnalyticsDisabled, "k");
        // Waits for the worker thread here, so the timing of the check cannot disturb the step
        // counts that follow.
        platform::DependencyCheck::Get().WaitForChecks();
        auto& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        // Added before the initializer, so that it has missed no step when the delay begins.
        counter = &engine::CreateObject("Counter").AddComponent<StepCounter>();
        engine::CreateObject("UserProperties").AddComponent<UserPropertiesInitializer>();
    }

    bool HasConfigProperties() const {
        // "banner_start_level" in its capitalised form, taken as the sign that the report has been
        // made.
        return ProductAnalyticsService::Get().UserProperties().count("Banner Start Level") > 0;
    }

    engine::testkit::Harness harness;
    StepCounter* counter = nullptr;
};

TEST_F(UserPropertiesReport, DistributionBuildsReportEveryValue360StepsAfterStart) {
    BuildScene(false, true);
    // Stops one step short of the delay to show that nothing is sent early; the next wait then
    // allows few frames for the report.
    ASSERT_TRUE(harness.RunUntil([&] { return counter->steps >= UserPropertiesInitializer::DelayFixedSteps - 1; }, 2000));
    EXPECT_FALSE(HasConfigProperties());
    ASSERT_TRUE(harness.RunUntil([&] { return HasConfigProperties(); }, 10));
    EXPECT_GE(counter->steps, UserPropertiesInitializer::DelayFixedSteps);

    // A second config from the same factory must give the same values as the one the initializer
    // read.
    const auto config = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    const auto& properties = ProductAnalyticsService::Get().UserProperties();
    EXPECT_EQ(properties.at("Banner Start Level"), config->Value("banner_start_level"));
    EXPECT_EQ(properties.at("Bg Music Loop Enabled"), config->Value("bg_music_loop_enabled"));
    // Goes through all keys, so a key added to the config later is covered without a change here.
    for (const auto& key : config->Keys()) {
        EXPECT_EQ(properties.count(packages::analytics::RemoteConfigKeysExtensions::FilterForProductAnalytics(key)), 1u)
            << key;
    }
}

TEST_F(UserPropertiesReport, DevelopmentBuildsHaveNoKeysToReport) {
    BuildScene(false, false);
    // Runs ten steps past the delay, so an absent report cannot be put down to stopping too soon.
    harness.RunUntil([&] { return counter->steps > UserPropertiesInitializer::DelayFixedSteps + 10; }, 2000);
    // Only the start-up property of the product-analytics service itself.
    EXPECT_EQ(ProductAnalyticsService::Get().UserProperties().size(), 1u);
    EXPECT_FALSE(HasConfigProperties());
}

TEST_F(UserPropertiesReport, NothingIsReportedWithProductAnalyticsOff) {
    BuildScene(true, true);
    harness.RunUntil([&] { return counter->steps > UserPropertiesInitializer::DelayFixedSteps + 10; }, 2000);
    // This is a distribution build with keys to report, so the empty map comes from the switch
    // alone. The start-up property is missing too.
    EXPECT_TRUE(ProductAnalyticsService::Get().UserProperties().empty());
}

}  // namespace
