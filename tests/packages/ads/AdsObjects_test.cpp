/*
 * Loads one scene twice with a different scene in between, and checks that the ads and
 * configuration objects made the first time are the ones found afterwards. The fixture registers
 * both scenes by name, and the harness loads them and steps frames so that start-up can proceed.
 * The test takes pointers to the two components after the first load and compares them after the
 * last one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/Scene.h"
#include "packages/ads/AdsObjects.h"
#include "packages/ads/AdsManager.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "packages/remote-config/RemoteConfigObject.h"
#include "platform/ads/AdMediation.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/RemoteConfig.h"
#include "tests/support/ObjectCount.h"

namespace {

using tests::CountNamed;

// A loading scene with the readiness object, the remote configuration and the ads, and a level.
class ServicesInScenes : public ::testing::Test {
protected:
    ServicesInScenes() {
        engine::SceneManager::Register("services-loading", [](engine::Scene&) {
            // The object outlives its scene, so the second load of this scene finds it and must
            // not make another.
            if (!engine::Find("AnalyticsManager")) {
                auto& manager = engine::CreateObject("AnalyticsManager");
                manager.AddComponent<packages::availability::ServicesAvailabilityComponent>();
                engine::DontDestroyOnLoad(manager);
            }
            packages::remoteconfig::RemoteConfigObject::Create();
            packages::ads::AdsObjects::Create();
        });
        engine::SceneManager::Register("services-level", [](engine::Scene& scene) { scene.CreateObject("Level"); });
    }
    engine::testkit::Harness harness;
};

TEST_F(ServicesInScenes, TheObjectsAreMadeOnceAndKeptAcrossLoads) {
    harness.LoadScene("services-loading");
    platform::DependencyCheck::Get().WaitForChecks();
    harness.Step(30);
    auto* ads = engine::FindObjectOfType<packages::ads::AdsManager>();
    auto* config = engine::FindObjectOfType<packages::remoteconfig::RemoteConfigComponent>();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(ads->Object().CompareTag("AdsManager"));
    EXPECT_TRUE(platform::AdMediation::Get().Initialized());
    EXPECT_EQ(platform::RemoteConfig::DefaultInstance().FetchCount(), 1);

    harness.LoadScene("services-level");
    harness.Step(2);
    harness.LoadScene("services-loading");
    harness.Step(2);
    // Equal addresses mean that the second load kept the first objects instead of replacing them
    // with new ones.
    EXPECT_EQ(engine::FindObjectOfType<packages::ads::AdsManager>(), ads);
    EXPECT_EQ(engine::FindObjectOfType<packages::remoteconfig::RemoteConfigComponent>(), config);
    // Counting by name also catches a duplicate that the search by type above would not return.
    for (const char* name : {"AdsManager", "AdsInitialize", "RemoteConfig"}) EXPECT_EQ(CountNamed(name), 1) << name;
    EXPECT_EQ(packages::remoteconfig::LunavexRemoteConfigFactory::Create()->ShopStartLevel(), 12);
    // The facade still answers after the loads: a show without an ad runs its action at once.
    bool ran = false;
    ads->ShowInterstitial("after_loads", [&] { ran = true; });
    EXPECT_TRUE(ran);
}

}  // namespace
