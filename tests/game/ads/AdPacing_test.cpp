/*
 * Tests when ads may appear, from the inside out: first the schedule that answers requests with
 * show or skip, then the policy that puts its level, object and option gates before that schedule,
 * and last the height of the panel behind the banner. Time is driven by hand through the harness
 * at 60 steps a second. Schedule and policy share one config object, so a test can change amounts
 * after the objects are built. Asking is not free of effects: a request that passes the gates uses
 * up a place in the cycle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/BannerBackground.h"
#include "game/ads/InterstitialOptions.h"
#include "game/ads/InterstitialSkipConfiguration.h"
#include "game/ads/ZarvoAdsManager.h"
#include "packages/ads/AdsManager.h"
#include "packages/remote-config/LocalConfigPresenterImpl.h"
#include "packages/remote-config/LunavexConfigForAdminPanel.h"
#include "packages/screens/LunavexBasePersistentFields.h"
#include "tests/packages/ads/RecordingAnalytics.h"

namespace {

using game::ads::InterstitialSkipConfigurationComponent;
using game::ads::ZarvoAdsManager;
using packages::remoteconfig::LunavexConfigForAdminPanel;

// A new config per call keeps the amounts set by one test or table row out of the next.
std::shared_ptr<LunavexConfigForAdminPanel> Config() {
    return std::make_shared<LunavexConfigForAdminPanel>(std::make_shared<packages::remoteconfig::LocalConfigPresenterImpl>());
}

// Writes the stored level the policy's gates compare with. The constant's name begins with a
// Cyrillic letter, so typing it with a Latin C names something else.
void StoreLevel(int level) {
    engine::Preferences::SetInt(packages::screens::LunavexBasePersistentFields::СurrentLevel, level);
}

// The schedule alone, on the fixed clock.
struct ScheduleRig {
    ScheduleRig() {
        auto& object = engine::CreateObject(InterstitialSkipConfigurationComponent::ObjectName);
        schedule = &object.AddComponent<InterstitialSkipConfigurationComponent>();
        schedule->UseConfig(config);
        // The component gets its config before its first step, and the step lets it start before a
        // test sends a request.
        harness.Step();
    }
    // The cast drops fractions of a step: 0.1 s is 6 steps, 10.5 s is 630.
    void Wait(double seconds) { harness.Step(static_cast<int>(seconds * 60)); }
    // Each request's answer as 'S'how or 'K' (skip).
    std::string Requests(int count, double secondsBetween) {
        std::string answers;
        for (int i = 0; i < count; ++i) {
            answers += schedule->Skip() ? 'K' : 'S';
            Wait(secondsBetween);
        }
        return answers;
    }

    // Declared first, so the world exists before the constructor body creates objects in it and is
    // destroyed after the other members.
    engine::testkit::Harness harness;
    std::shared_ptr<LunavexConfigForAdminPanel> config = Config();
    InterstitialSkipConfigurationComponent* schedule = nullptr;
};

class Pacing : public ::testing::Test, public ScheduleRig {};

TEST(PacingTable, TheCycleShowsAndSkipsByTheConfiguredAmounts) {
    // In the last row requests come at 0, 10.5, 21 and 31.5 s. The first three are early, and the
    // fourth takes the show and restarts the timer. The seventh, again 31.5 s later, takes the
    // cycle's skip, two more are early, and the tenth shows.
    const struct {
        int show, skip, frequency;
        double between;
        const char* answers;
    } cases[] = {
        {1, 0, 0, 0.1, "SSSSS"},           // defaults: every request shows
        {1, 2, 0, 0.1, "SKKSKKS"},
        {2, 1, 0, 0.1, "SSKSSK"},
        {-1, 2, 0, 0.1, "KKKKK"},          // a show amount below 0 counts as 0
        {3, -2, 0, 0.1, "SSSSS"},          // so does a skip amount: no skipping at all
        {1, 1, 30, 31, "KSKSK"},           // the first request comes before 30 s have passed
        {1, 1, 30, 10.5, "KKKSKKKKKS"},    // early requests skip without using the cycle
    };
    for (const auto& c : cases) {
        // Each row gets its own world, so neither the timer nor a half-used cycle carries over.
        ScheduleRig fresh;
        fresh.config->InterstitialAdShowAmount(c.show);
        fresh.config->InterstitialAdSkipAmount(c.skip);
        fresh.config->InterstitialAdFrequencySeconds(c.frequency);
        EXPECT_EQ(fresh.Requests(static_cast<int>(std::string(c.answers).size()), c.between), c.answers)
            << c.show << "/" << c.skip << "/" << c.frequency << " every " << c.between << " s";
    }
}

TEST_F(Pacing, TheTimerCountsPhysicsStepsAndResetsAtEveryDecision) {
    config->InterstitialAdSkipAmount(1);
    config->InterstitialAdFrequencySeconds(5);
    Wait(6);
    EXPECT_GE(schedule->SecondsSinceDecision(), 5.9f);
    EXPECT_FALSE(schedule->Skip());  // a decision: the cycle's show
    EXPECT_EQ(schedule->SecondsSinceDecision(), 0.0f);
    // With the default of one show and a skip amount of 1 the cycle holds two entries. The
    // decision took one, and the early request below must leave the other in place.
    EXPECT_EQ(schedule->QueuedCount(), 1u);
    EXPECT_TRUE(schedule->Skip());   // too early: skipped, nothing taken
    EXPECT_EQ(schedule->QueuedCount(), 1u);
}

// The policy with the facade's scripted stand-in and a loaded interstitial.
class Policy : public ::testing::Test {
protected:
    Policy() {
        engine::CreateObject("AnalyticsManager").AddComponent<tests::RecordingAnalytics>(journal);
        auto& adsObject = engine::CreateObject("AdsManager");
        adsObject.SetTag("AdsManager");
        facade = &adsObject.AddComponent<packages::ads::AdsManager>(false);
        auto& pacingObject = engine::CreateObject(InterstitialSkipConfigurationComponent::ObjectName);
        schedule = &pacingObject.AddComponent<InterstitialSkipConfigurationComponent>();
        schedule->UseConfig(config);
        auto& canvas = engine::ui::CreateUIObject("Canvas");
        background = &engine::ui::CreateUIObject("AdsBackground", &canvas);
        // Background and check object start hidden. An active check object blocks interstitials,
        // so leaving it visible would make the policy refuse from the start.
        background->SetActive(false);
        checkObject = &engine::CreateObject("PopUp");
        checkObject->SetActive(false);
        options = &engine::CreateObject("Options").AddComponent<game::ads::InterstitialOptions>();
        auto& managerObject = engine::CreateObject("GameManager");
        policy = &managerObject.AddComponent<ZarvoAdsManager>();
        policy->UseConfig(config);
        // The references are filled in by hand before the first step, so they are there when the
        // component starts.
        policy->_checkObjects = {checkObject};
        policy->_interstitialOptions = options;
        harness.Step(40);  // past the start delay
        facade->LoadInterstitial();
        // Waits up to 600 steps, 10 s of game time. EXPECT is used because the ASSERT macros
        // return from the function, which a constructor does not allow.
        EXPECT_TRUE(harness.RunUntil([&] { return facade->InterstitialIsLoaded(); }, 600));
    }

    engine::testkit::Harness harness;
    tests::Journal journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<LunavexConfigForAdminPanel> config = Config();
    packages::ads::AdsManager* facade = nullptr;
    InterstitialSkipConfigurationComponent* schedule = nullptr;
    engine::SceneObject* background = nullptr;
    engine::SceneObject* checkObject = nullptr;
    game::ads::InterstitialOptions* options = nullptr;
    ZarvoAdsManager* policy = nullptr;
};

TEST_F(Policy, TheGatesRunInOrderAndOnlyAPassingRequestAdvancesTheSchedule) {
    config->InterstitialAdSkipAmount(1);
    StoreLevel(1);
    EXPECT_FALSE(policy->CanShowInterstitial());  // below "inter_start_level" 2
    bool ran = false;
    // A refused request runs its action before the call returns, so no step is needed before
    // checking the flag.
    policy->ShowInterstitial("level_win", [&] { ran = true; });
    EXPECT_TRUE(ran);  // the action never waits for an ad that may not show
    EXPECT_FALSE(facade->IsShowingInterstitialAd());

    StoreLevel(2);
    checkObject->SetActive(true);
    EXPECT_FALSE(policy->CanShowInterstitial());
    checkObject->SetActive(false);
    options->DisableInterstitial(true);
    EXPECT_FALSE(policy->CanShowInterstitial());
    options->DisableInterstitial(false);
    // The cycle is filled only when a request reaches the schedule, so an empty queue proves the
    // gates came first. A gate placed after it would burn a show on a request that is then
    // refused.
    EXPECT_EQ(schedule->QueuedCount(), 0u);  // none of those reached the schedule

    // The frequency is left at its default of 0, so two requests in a row are both decisions and
    // no waiting is needed.
    EXPECT_TRUE(policy->CanShowInterstitial());   // the cycle's show
    EXPECT_FALSE(policy->CanShowInterstitial());  // and its skip
}

TEST_F(Policy, TheBannerAndItsBackgroundWaitForTheBannerLevel) {
    config->BannerAdStartingLevel(3);
    StoreLevel(2);
    policy->ShowBanner();
    EXPECT_FALSE(background->ActiveSelf());
    policy->DisplayBanner();
    EXPECT_FALSE(background->ActiveSelf());

    // The starting level itself counts as reached: 3 shows the banner, 2 does not.
    StoreLevel(3);
    policy->ShowBanner();
    EXPECT_TRUE(background->ActiveSelf());
    policy->HideBanner();
    EXPECT_FALSE(background->ActiveSelf());
    policy->DisplayBanner();
    EXPECT_TRUE(background->ActiveSelf());
    StoreLevel(2);
    policy->DisplayBanner();  // below the banner level: hidden again
    EXPECT_FALSE(background->ActiveSelf());
}

TEST(BannerBackground, IsTheBannerPlusTheDensityAndTheBottomInsetWhenTheTopIsCut) {
    engine::testkit::Harness harness;
    // Height is 51 times the density, which is dpi / 160, plus the bottom inset if the safe area
    // ends below the screen's top. In the third row 40 + 1800 = 1840 is short of 1920, so 102 + 40
    // = 142. In the fourth 40 + 1880 = 1920 reaches the top and nothing is added.
    const struct {
        float dpi;
        engine::Rect safe;
        float height;
    } cases[] = {
        {320, {0, 0, 1080, 1920}, 102},    // density 2, no insets
        {160, {0, 0, 1080, 1920}, 51},
        {320, {0, 40, 1080, 1800}, 142},   // the safe area stops short of the top: the bottom inset lifts it
        {320, {0, 40, 1080, 1880}, 102},   // it reaches the top: no offset
    };
    engine::Screen::SetSize(1080, 1920);
    for (const auto& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        engine::Screen::SetSafeArea(c.safe);
        EXPECT_FLOAT_EQ(game::ads::AndroidBannerBackground().Height(), c.height) << c.dpi << " " << c.safe.y;
    }
    auto& panel = engine::ui::CreateUIObject("AdsBackground");
    // Hidden while the component is added, so that it is enabled by the activation below. The
    // screen still has the last row's values, hence 102.
    panel.SetActive(false);
    panel.AddComponent<game::ads::AdsBackgroundRescalingComponent>();
    panel.SetActive(true);
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::ui::RectTransform>()->sizeDelta.y, 102);
    EXPECT_FLOAT_EQ(game::ads::EditorBannerBackground().Height(), 150);
    // Screen settings are global and would otherwise leak into later tests.
    engine::Screen::ResetSafeArea();
    engine::Screen::SetDpi(engine::Screen::DefaultDpi);
}

}  // namespace
