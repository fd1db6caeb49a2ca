/*
 * Loads a scene that creates the analytics objects, moves on to a plain scene and comes back,
 * checking that the first manager is still the one found. The fixture registers both scene
 * loaders, and each visit to the loading scene calls AnalyticsServicesObjects::Create again. The
 * test holds on to the manager pointer from the first load and compares it after the later loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/analytics/startup/AnalyticsServicesObjects.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "platform/product-analytics/ProductAnalyticsService.h"
#include "platform/services/DependencyCheck.h"
#include "platform/social/SocialSdk.h"
#include "tests/support/ObjectCount.h"

namespace {
using packages::analytics::AnalyticsManager;
using packages::analytics::AnalyticsServicesObjects;

using tests::CountNamed;

class AnalyticsServicesInScenes : public ::testing::Test {
protected:
    AnalyticsServicesInScenes() {
        engine::SceneManager::Register("analytics-loading", [](engine::Scene&) {
            // The loader runs again on the second visit, when the object kept by DontDestroyOnLoad
            // still carries the tag. Without this check the return would add a second
            // RemoteConfig.
            if (!engine::FindWithTag(std::string(packages::remoteconfig::RemoteConfigTag))) {
                auto& config = engine::CreateObject("RemoteConfig");
                config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
                config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
                engine::DontDestroyOnLoad(config);
            }
            AnalyticsServicesObjects::Create();
        });
        engine::SceneManager::Register("analytics-level", [](engine::Scene& scene) { scene.CreateObject("Level"); });
    }
    // Members are built before the constructor body runs, so the harness exists when the scenes
    // are registered.
    engine::testkit::Harness harness;
};

TEST_F(AnalyticsServicesInScenes, TheObjectsAreMadeOnceAndKeptAcrossLoads) {
    harness.LoadScene("analytics-loading");
    platform::DependencyCheck::Get().WaitForChecks();
    harness.Step(2);
    auto* manager = engine::FindObjectOfType<AnalyticsManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Object().Name(), "AnalyticsManager");
    EXPECT_EQ(manager->BackendCount(), 3u);
    EXPECT_TRUE(platform::ProductAnalyticsService::Get().IsInitialized());

    harness.LoadScene("analytics-level");
    harness.Step(2);
    EXPECT_EQ(engine::FindObjectOfType<AnalyticsManager>(), manager);
    harness.LoadScene("analytics-loading");
    harness.Step(2);
    EXPECT_EQ(engine::FindObjectOfType<AnalyticsManager>(), manager);
    // Create has run twice by now, so a count of 2 would mean that the second call made its
    // objects again.
    for (const char* name : {"AnalyticsManager", "SocialSdk", "AttributionSdk", "GameAnalyticsSdk", "UserPropertiesInitializer"}) {
        EXPECT_EQ(CountNamed(name), 1) << name;
    }
    EXPECT_EQ(platform::SocialSdk::Get().InitCalls(), 1);
    // An event sent after the reloads shows that the kept manager still reaches product analytics.
    manager->LevelStarted(1);
    EXPECT_EQ(platform::ProductAnalyticsService::Get().Events().back().name, "Level Started");
}

}  // namespace
