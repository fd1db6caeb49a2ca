/*
 * Checks what the ad service is started with when its component is added to an object: the stored
 * consent, fixed privacy flags and the app key from the settings file. The service is a single
 * global object that records its configuration and the number of starts. Preferences and files
 * must be in place before the component is added, since the tests read the result straight
 * afterwards, mostly without a step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "game/ads/InGameAdSdkInitialization.h"
#include "packages/screens/BaseGameWrapper.h"
#include "platform/video-ads/InGameVideoAdService.h"
#include "tests/support/LogCapture.h"

namespace {
using platform::InGameVideoAdService;
using platform::PrivacyFlag;

class InGameAdStart : public ::testing::Test {
protected:
    engine::testkit::Harness harness;
};

TEST_F(InGameAdStart, StartsWithTheStoredConsentAndTheFixedPrivacyFlags) {
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent);
        // Clears the count left by the previous round, so that one call is expected for both
        // consent values.
        InGameVideoAdService::Get().Reset();
        packages::screens::BaseGameWrapper().SignGDPR(consent);
        engine::CreateObject("InGameAds").AddComponent<game::InGameAdSdkInitialization>();
        const auto& service = InGameVideoAdService::Get();
        EXPECT_EQ(service.InitializeCalls(), 1);
        EXPECT_EQ(service.Config().gdprConsentAccepted, consent);
        EXPECT_FALSE(service.Config().commerceFlowEnabled);
        EXPECT_EQ(service.Config().usPrivacyNoticeGiven, PrivacyFlag::Yes);
        EXPECT_EQ(service.Config().usPrivacyOptedOutOfSale, PrivacyFlag::No);
        EXPECT_EQ(service.Config().usPrivacyCoveredByAgreement, PrivacyFlag::Unset);
    }
}

TEST_F(InGameAdStart, NoStoredConsentMeansNotAccepted) {
    engine::CreateObject("InGameAds").AddComponent<game::InGameAdSdkInitialization>();
    EXPECT_FALSE(InGameVideoAdService::Get().Config().gdprConsentAccepted);
}

TEST_F(InGameAdStart, TheAppKeyComesFromTheSettingsAndIsNeverLogged) {
    tests::LogCapture log;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the component reads it.
    std::ofstream(harness.DataFolder() / "settings.json") << R"({"videoAdAppKey":"abcdef123456"})";
    engine::CreateObject("InGameAds").AddComponent<game::InGameAdSdkInitialization>();
    EXPECT_EQ(InGameVideoAdService::Get().Config().appKey, "abcdef123456");
    // Without any captured line the loop below would pass without having checked anything.
    ASSERT_FALSE(log.lines.empty());
    for (const auto& [level, text] : log.lines) EXPECT_EQ(text.find("abcdef123456"), std::string::npos) << text;
}

}  // namespace

namespace {

TEST_F(InGameAdStart, TheKeptObjectStartsTheServiceOncePerRun) {
    engine::SceneManager::Register("in-game-ads-loading", [](engine::Scene&) { game::InGameAdSdkInitialization::CreateKept(); });
    engine::SceneManager::Register("in-game-ads-level", [](engine::Scene& scene) { scene.CreateObject("Level"); });
    harness.LoadScene("in-game-ads-loading");
    harness.LoadScene("in-game-ads-level");
    // Returning to the loading scene calls CreateKept a second time. The object from the first
    // visit has survived the level scene, so the service must not be started again.
    harness.LoadScene("in-game-ads-loading");
    harness.Step();
    EXPECT_EQ(InGameVideoAdService::Get().InitializeCalls(), 1);
    EXPECT_NE(engine::Find(game::InGameAdSdkInitialization::ObjectName), nullptr);
}

}  // namespace
