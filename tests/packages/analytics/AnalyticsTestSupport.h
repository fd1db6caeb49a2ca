#pragma once
// A world with the object "AnalyticsManager" as the loading scene has it, and stand-ins that start
// from nothing received.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "platform/product-analytics/ProductAnalyticsService.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/analytics/PlatformServicesAnalytics.h"
#include "platform/social/SocialSdk.h"
#include "tests/support/LogCapture.h"

namespace tests {

struct AnalyticsSetup {
    bool enableLogs = true;
    bool productAnalyticsDisabled = false;
    bool servicesReady = true;  // false: the dependency check is held, so the services never get ready
};

class AnalyticsTest : public ::testing::Test {
protected:
    packages::analytics::AnalyticsManager& Build(AnalyticsSetup setup = {}) {
        auto& check = platform::DependencyCheck::Get();
        if (!setup.servicesReady) check.Hold();
        auto& object = engine::CreateObject(packages::analytics::AnalyticsManager::ObjectName);
        availability = &object.AddComponent<packages::availability::ServicesAvailabilityComponent>();
        object.AddComponent<packages::analytics::AnalyticsInitialize>(setup.enableLogs, setup.productAnalyticsDisabled,
                                                                       "test-product-key");
        auto& manager = object.AddComponent<packages::analytics::AnalyticsManager>();
        if (setup.servicesReady) check.WaitForChecks();
        // The continuation's own user properties are not what the tests look at.
        platform::PlatformServicesAnalytics::Get().Reset();
        return manager;
    }

    static const std::vector<platform::ProductAnalyticsEvent>& ProductEvents() {
        return platform::ProductAnalyticsService::Get().Events();
    }
    static std::vector<std::string> ProductEventNames() {
        std::vector<std::string> names;
        for (const auto& e : ProductEvents()) names.push_back(e.name);
        return names;
    }

    engine::testkit::Harness harness;
    packages::availability::ServicesAvailabilityComponent* availability = nullptr;
};

}  // namespace tests
