/*
 * Checks how the availability component turns the result of a dependency check on a worker thread
 * into a ready flag, and how it is found or missed by the factory. Adding the component starts the
 * check; on success its continuation enables collection, reports the haptic properties and then
 * sets the flag. Tests that need the state in between hold the check before the component is
 * created and release it later. The last tests cover the fatal lookup and the haptic answers.
 */
#include <gtest/gtest.h>

#include "engine/app/TestHarness.h"
#include "engine/core/Application.h"
#include "packages/availability/DeviceContinuousHapticEligibility.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/availability/ServicesAvailabilityFactory.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/analytics/PlatformServicesAnalytics.h"
#include "tests/support/LogCapture.h"

namespace {
using packages::availability::ServicesAvailabilityComponent;
using packages::availability::ServicesAvailabilityFactory;
using platform::DependencyStatus;
using platform::DependencyCheck;
using platform::PlatformServicesAnalytics;

// The platform's analytics side lives in the harness's world, so every test starts from nothing received.
class ServicesAvailability : public ::testing::Test {
protected:
    engine::testkit::Harness harness;
};

TEST_F(ServicesAvailability, BecomesReadyFromTheWorkerThreadAfterReportingHaptics) {
    DependencyCheck& check = DependencyCheck::Get();
    PlatformServicesAnalytics& sdk = PlatformServicesAnalytics::Get();
    // Must come before the component is added, or the worker could finish before the checks on the
    // unready state.
    check.Hold();
    auto& availability = engine::CreateObject("AnalyticsManager").AddComponent<ServicesAvailabilityComponent>();

    harness.Step(5);
    EXPECT_FALSE(availability.ServicesInitialized());  // the worker is still held
    EXPECT_FALSE(sdk.CollectionEnabled());

    check.Release();
    check.WaitForChecks();  // on a loaded machine frames alone could outrun the worker
    EXPECT_TRUE(harness.RunUntil([&] { return availability.ServicesInitialized(); }, 100000));
    // Published last: once ready, everything the continuation did before is visible.
    EXPECT_TRUE(sdk.CollectionEnabled());
    const auto properties = sdk.UserProperties();
    // The names arrive normalised and the values as text, hence "False" and not a bool.
    EXPECT_EQ(properties.at("asmr_haptic_eligible"), "False");
    EXPECT_EQ(properties.at("ios_simple_haptic_legit"), "False");
    EXPECT_TRUE(check.RanOffMainThread());
}

TEST_F(ServicesAvailability, AFailedCheckStaysNotReadyAndLogsTheStatus) {
    tests::LogCapture log;
    DependencyCheck& check = DependencyCheck::Get();
    PlatformServicesAnalytics& sdk = PlatformServicesAnalytics::Get();
    // Scripted before the component is created, since creating it starts the check.
    check.ScriptStatus(DependencyStatus::UnavailableMissing);
    auto& availability = engine::CreateObject("AnalyticsManager").AddComponent<ServicesAvailabilityComponent>();
    check.WaitForChecks();
    harness.Step(3);

    EXPECT_FALSE(availability.ServicesInitialized());
    EXPECT_FALSE(sdk.CollectionEnabled());
    // A failed check skips the whole continuation: neither collection nor the haptic properties
    // may be touched.
    EXPECT_TRUE(sdk.UserProperties().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));
}

TEST_F(ServicesAvailability, AComponentDestroyedBeforeTheCheckEndsIsNotTouched) {
    DependencyCheck& check = DependencyCheck::Get();
    PlatformServicesAnalytics& sdk = PlatformServicesAnalytics::Get();
    check.Hold();
    auto& object = engine::CreateObject("AnalyticsManager");
    object.AddComponent<ServicesAvailabilityComponent>();
    // The check is still held, so the component is gone before its continuation can run.
    engine::DestroyImmediate(object);
    check.Release();
    check.WaitForChecks();  // under the address sanitizer a write into the dead component would fail here
    // Collection is on although the component is dead, which shows that the continuation did run
    // and merely left out the write to the component.
    EXPECT_TRUE(sdk.CollectionEnabled());
}

TEST_F(ServicesAvailability, FactoryFindsTheComponentOnAnalyticsManager) {
    engine::CreateObject("Other");
    auto& component = engine::CreateObject("AnalyticsManager").AddComponent<ServicesAvailabilityComponent>();
    // Compares addresses, so the lookup must return this very component and not another one.
    EXPECT_EQ(ServicesAvailabilityFactory::Find().Get(), &component);
}

TEST(ServicesAvailabilityDeathTest, FactoryWithoutTheComponentIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so the harness and its world are built there. The
    // object has the right name but no component, which makes the lookup fail on the component and
    // not on the object.
    EXPECT_EXIT(
        {
            engine::testkit::Harness harness;
            engine::CreateObject("AnalyticsManager");
            ServicesAvailabilityFactory::Find();
        },
        ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "ServicesAvailabilityComponent is null");
}

TEST(HapticEligibility, AndroidDevicesHaveNeitherKind) {
    engine::testkit::Harness harness;
    const auto eligibility = packages::availability::HapticEligibilityFactory::Find();
    EXPECT_FALSE(eligibility->Continuous());
    EXPECT_FALSE(eligibility->SimpleIOS());
    // The component is asked directly as well, and must agree with the answers obtained through
    // the factory.
    auto& device = engine::CreateObject("Device").AddComponent<packages::availability::DeviceContinuousHapticEligibility>();
    EXPECT_FALSE(device.Continuous());
    EXPECT_FALSE(device.SimpleIOS());
}

}  // namespace
