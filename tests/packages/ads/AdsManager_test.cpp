/*
 * Checks the ads facade against scripted mediation by comparing one shared journal of analytics
 * events and caller actions, so both the content and the order of what happened are tested. A
 * normal test loads an ad, shows it with recording actions, and steps frames until the ad opens,
 * fails or closes. Interstitial actions run when the ad opens, while rewards wait until it closes.
 * The no-ads build completes every show inside the call, and a last test covers starting the
 * service with its key.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/input/Input.h"
#include "packages/ads/AdsInitialize.h"
#include "packages/ads/AdsManager.h"
#include "platform/ads/AdMediation.h"
#include "tests/packages/ads/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"

namespace {
using packages::ads::AdsManager;
using platform::AdFormat;
using Journal = tests::Journal;

// The facade with the scripted mediation stand-in; the journal holds analytics events and the
// callers' actions in the order they happened.
class Ads : public ::testing::Test {
protected:
    // The analytics object is created before the ads object so that it is there when the facade
    // starts up. The step then runs the first frame before any test body.
    explicit Ads(bool noAdsBuild = false) {
        engine::CreateObject("AnalyticsManager").AddComponent<tests::RecordingAnalytics>(journal);
        auto& object = engine::CreateObject("AdsManager");
        object.SetTag("AdsManager");
        ads = &object.AddComponent<AdsManager>(noAdsBuild);
        harness.Step();
    }

    platform::AdMediation& Mediation() { return platform::AdMediation::Get(); }
    // The text is moved into the returned action, so it outlives this call. The action also holds
    // the fixture pointer, so it must not run after the test ends.
    packages::ads::AdAction Record(std::string what) {
        return [this, what = std::move(what)] { journal->push_back(what); };
    }
    // Loading takes frames, so this waits up to 600 of them. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void LoadInterstitial() {
        ads->LoadInterstitial();
        ASSERT_TRUE(harness.RunUntil([&] { return ads->InterstitialIsLoaded(); }, 600));
    }
    void LoadRewarded() {
        ads->LoadRewarded();
        ASSERT_TRUE(harness.RunUntil([&] { return ads->RewardedIsLoaded(); }, 600));
    }
    // Time runs at 60 frames a second, with two spare frames for rounding and for callbacks that
    // arrive a frame late: 2 seconds become 122 frames.
    void RunSeconds(double seconds) { harness.Step(static_cast<int>(seconds * 60) + 2); }
    std::vector<std::string> Events() const { return *journal; }

    engine::testkit::Harness harness;
    Journal journal = std::make_shared<std::vector<std::string>>();
    AdsManager* ads = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(Ads, ALoadedInterstitialReportsThenRunsTheActionWhenItOpens) {
    LoadInterstitial();
    bool showingWhenActionRan = false;
    // The flag is read inside the action because it must already be set by then; callers may ask
    // whether an ad is showing as soon as they regain control.
    ads->ShowInterstitial("level_end", [&] {
        showingWhenActionRan = ads->IsShowingInterstitialAd();
        journal->push_back("action");
    });
    EXPECT_TRUE(Events().empty());  // nothing happens inside the call
    harness.Step();
    EXPECT_EQ(Events(), (Strings{"InterstitialShown", "action"}));
    EXPECT_TRUE(showingWhenActionRan);
    EXPECT_TRUE(ads->IsShowingInterstitialAd());

    RunSeconds(Mediation().Script(AdFormat::Interstitial).showSeconds);
    EXPECT_FALSE(ads->IsShowingInterstitialAd());
    // Closing asks for the next one.
    EXPECT_TRUE(harness.RunUntil([&] { return ads->InterstitialIsLoaded(); }, 600));
    EXPECT_EQ(Events(), (Strings{"InterstitialShown", "action"}));
}

TEST_F(Ads, TheInterstitialActionRunsOncePerShowAndIsThenForgotten) {
    LoadInterstitial();
    ads->ShowInterstitial("level_end", Record("action"));
    harness.Step();
    // Later display events of the same show find no action.
    Mediation().Interstitial.OnAdDisplayFailedEvent.Invoke("unit", {}, {});
    // The repeated display event is reported again but pays nothing, which shows that the action
    // was dropped after its first run.
    Mediation().Interstitial.OnAdDisplayedEvent.Invoke("unit", {});
    EXPECT_EQ(Events(), (Strings{"InterstitialShown", "action", "InterstitialShown"}));
}

TEST_F(Ads, WithoutALoadedInterstitialTheActionRunsInsideTheCall) {
    ads->ShowInterstitial("level_end", Record("action"));
    // Nothing is loaded, so no ad will open later to run the action. It runs before the call
    // returns, and no InterstitialShown is reported.
    EXPECT_EQ(Events(), (Strings{"action"}));
    harness.Step(10);
    EXPECT_FALSE(ads->IsShowingInterstitialAd());
    EXPECT_EQ(Events(), (Strings{"action"}));
    ads->ShowInterstitial("no_action", {});  // an absent action is fine
}

TEST_F(Ads, AFailedInterstitialShowRunsTheActionAndReportsNothing) {
    LoadInterstitial();
    // A loaded ad can still fail to open. The caller's action must run all the same, exactly once,
    // or the game would wait for an ad that never appears.
    Mediation().Script(AdFormat::Interstitial).failDisplay = true;
    ads->ShowInterstitial("level_end", Record("action"));
    harness.Step(3);
    EXPECT_EQ(Events(), (Strings{"action"}));
    EXPECT_FALSE(ads->IsShowingInterstitialAd());
}

TEST_F(Ads, ClickingAnInterstitialReportsItAndClearsTheShowingFlag) {
    Mediation().Script(AdFormat::Interstitial).click = true;
    LoadInterstitial();
    ads->ShowInterstitial("level_end", Record("action"));
    harness.Step();
    ASSERT_TRUE(ads->IsShowingInterstitialAd());
    ASSERT_TRUE(harness.RunUntil([&] { return !ads->IsShowingInterstitialAd(); }, 600));
    EXPECT_EQ(Events(), (Strings{"InterstitialShown", "action", "InterstitialClicked"}));
}

TEST_F(Ads, AGrantedRewardedAdPaysInTheOrderOfItsVariant) {
    struct Case {
        bool reverse;
        Strings expected;
    };
    // Both variants share one fixture, so the journal is cleared and a new ad loaded for each. The
    // variants differ only in whether the report or the reward comes first.
    for (const Case& c : {Case{false, {"RewardedShown", "reward"}}, Case{true, {"reward", "RewardedShown"}}}) {
        journal->clear();
        LoadRewarded();
        if (c.reverse) ads->ShowRewardedReverse("skip", Record("reward"), Record("not granted"));
        else ads->ShowRewarded("skip", Record("reward"), Record("not granted"));
        harness.Step();
        EXPECT_TRUE(Events().empty()) << "paid before the ad closed";
        RunSeconds(Mediation().Script(AdFormat::Rewarded).showSeconds);
        EXPECT_EQ(Events(), c.expected) << (c.reverse ? "reverse" : "normal");
    }
}

TEST_F(Ads, ARepeatedClosedEventPaysNothing) {
    LoadRewarded();
    ads->ShowRewarded("skip", Record("reward"));
    RunSeconds(Mediation().Script(AdFormat::Rewarded).showSeconds);
    ASSERT_EQ(Events(), (Strings{"RewardedShown", "reward"}));
    // The first close has already paid, so a second close event must find no waiting reward and
    // add no report either.
    Mediation().Rewarded.OnAdHiddenEvent.Invoke("unit", {});
    EXPECT_EQ(Events(), (Strings{"RewardedShown", "reward"}));
}

TEST_F(Ads, ARewardedAdClosedBeforeItsRewardChangesNothing) {
    for (const bool closeEarly : {true, false}) {
        journal->clear();
        auto& script = Mediation().Script(AdFormat::Rewarded);
        script.closeEarly = closeEarly;
        // The first round would grant a reward but closes early; the second runs to the end with
        // no reward to grant. In both, neither action runs and nothing is reported.
        script.grantReward = closeEarly;  // early close, or watched to the end without a reward
        LoadRewarded();
        ads->ShowRewarded("skip", Record("reward"), Record("not granted"));
        RunSeconds(script.showSeconds);
        EXPECT_TRUE(Events().empty());
    }
}

// Unlike an interstitial, a rewarded show with nothing loaded answers after the call has returned,
// and through the second action. A display failure of a loaded ad ends the same way, even in the
// reverse variant.
TEST_F(Ads, AFailedRewardedShowCompletesAsNotGranted) {
    ads->ShowRewarded("skip", Record("reward"), Record("not granted"));  // nothing loaded
    EXPECT_TRUE(Events().empty());  // answered after the call returns
    harness.Step(2);
    EXPECT_EQ(Events(), (Strings{"not granted"}));

    journal->clear();
    LoadRewarded();
    Mediation().Script(AdFormat::Rewarded).failDisplay = true;
    ads->ShowRewardedReverse("skip", Record("reward"), Record("not granted"));
    RunSeconds(Mediation().Script(AdFormat::Rewarded).showSeconds);
    EXPECT_EQ(Events(), (Strings{"not granted"}));
}

TEST_F(Ads, ANewRewardedShowReplacesTheWaitingOne) {
    LoadRewarded();
    ads->ShowRewarded("first", Record("first"));
    // Only one show's actions are kept at a time. The second call overwrites the first pair, then
    // fails because an ad is already up and uses its own refusal. When the first ad closes it is
    // reported, but no reward is left to run.
    ads->ShowRewarded("second", Record("second"), Record("second not granted"));  // the card is up: fails
    RunSeconds(Mediation().Script(AdFormat::Rewarded).showSeconds);
    // The first ad still ran to its reward and is reported; its replaced action is not paid.
    EXPECT_EQ(Events(), (Strings{"second not granted", "RewardedShown"}));
}

TEST_F(Ads, RewardedClicksAreReported) {
    Mediation().Script(AdFormat::Rewarded).click = true;
    LoadRewarded();
    ads->ShowRewarded("skip", Record("reward"));
    RunSeconds(Mediation().Script(AdFormat::Rewarded).showSeconds);
    // The click comes first because it happens while the ad is up, whereas RewardedShown is
    // reported only when the ad closes.
    EXPECT_EQ(Events(), (Strings{"RewardedClicked", "RewardedShown", "reward"}));
}

TEST_F(Ads, TheBannerIsCreatedOnceThenShownOrHidden) {
    ads->ShowBanner();
    ads->ShowBanner();
    EXPECT_EQ(Mediation().BannersCreated(), 1);
    EXPECT_TRUE(Mediation().BannerVisible());
    EXPECT_EQ(Mediation().BannerBackground(), engine::Color(1, 1, 1, 1));
    ads->HideBanner();
    EXPECT_FALSE(Mediation().BannerVisible());
    ads->DisplayBanner();
    EXPECT_TRUE(Mediation().BannerVisible());
    // Hiding keeps the banner, so DisplayBanner can bring it back without creating another. After
    // destroying it, the next ShowBanner has to create one, which raises the count to 2.
    ads->DestroyBanner();
    EXPECT_FALSE(Mediation().BannerExists());
    ads->ShowBanner();
    EXPECT_EQ(Mediation().BannersCreated(), 2);
    Mediation().Banner.OnAdClickedEvent.Invoke("unit", {});
    EXPECT_EQ(Events(), (Strings{"BannerClicked"}));
}

TEST_F(Ads, HandlersAreSubscribedWhileEnabledOnly) {
    auto& displayed = Mediation().Interstitial.OnAdDisplayedEvent;
    EXPECT_EQ(displayed.ListenerCount(), 2u);
    ads->SetEnabled(false);
    EXPECT_EQ(displayed.ListenerCount(), 0u);
    EXPECT_EQ(Mediation().Rewarded.OnAdHiddenEvent.ListenerCount(), 0u);
    EXPECT_EQ(Mediation().Banner.OnAdClickedEvent.ListenerCount(), 0u);
    // Switching on, off and on again would reveal handlers left behind or added twice. Doubled
    // handlers would report each ad twice, so the counts must return to 2 and 1.
    ads->SetEnabled(true);
    ads->SetEnabled(false);
    ads->SetEnabled(true);
    EXPECT_EQ(displayed.ListenerCount(), 2u);
    EXPECT_EQ(Mediation().Rewarded.OnAdHiddenEvent.ListenerCount(), 1u);

    // Re-enabled, the facade pays again.
    LoadRewarded();
    ads->ShowRewarded("skip", Record("reward"));
    RunSeconds(Mediation().Script(AdFormat::Rewarded).showSeconds);
    EXPECT_EQ(Events(), (Strings{"RewardedShown", "reward"}));
}

TEST_F(Ads, LoadsFailWithoutFillOrNetworkAndAreNotRetried) {
    tests::LogCapture log;
    Mediation().Script(AdFormat::Interstitial).fill = false;
    ads->LoadInterstitial();
    RunSeconds(2);
    EXPECT_FALSE(ads->InterstitialIsLoaded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "InterstitialAdLoadFailedEvent: (204, \"No Fill\""));

    engine::Input::SetReachable(false);
    // Fill is switched on so that the missing network is the only reason for this load to fail.
    Mediation().Script(AdFormat::Rewarded).fill = true;
    ads->LoadRewarded();
    RunSeconds(2);
    // Reachability is global, so it is restored before the checks. It also makes the next five
    // seconds meaningful: with network and fill available, a hidden retry would succeed and be
    // noticed.
    engine::Input::SetReachable(true);
    EXPECT_FALSE(ads->RewardedIsLoaded());
    RunSeconds(5);
    EXPECT_FALSE(ads->RewardedIsLoaded());
}

class NoAds : public Ads {
protected:
    NoAds() : Ads(/*noAdsBuild=*/true) {}
};

// The journal is compared before any step, which proves that the actions ran inside the calls. It
// is compared again 600 frames later to rule out a second, delayed run. No display listeners and
// no banner show that mediation is left untouched.
TEST_F(NoAds, EverythingIsLoadedAndEveryShowCompletesAtOnce) {
    EXPECT_TRUE(ads->InterstitialIsLoaded());
    EXPECT_TRUE(ads->RewardedIsLoaded());
    ads->ShowInterstitial("level_end", Record("interstitial"));
    ads->ShowRewarded("skip", Record("rewarded"));
    ads->ShowRewardedReverse("skip", Record("reverse"));
    ads->ShowBanner();
    EXPECT_EQ(Events(), (Strings{"interstitial", "rewarded", "reverse"}));
    harness.Step(600);
    EXPECT_EQ(Events(), (Strings{"interstitial", "rewarded", "reverse"}));
    EXPECT_FALSE(ads->IsShowingInterstitialAd());
    EXPECT_EQ(Mediation().BannersCreated(), 0);
    EXPECT_EQ(Mediation().Interstitial.OnAdDisplayedEvent.ListenerCount(), 0u);
}

TEST(AdsInitialize, StartsTheServiceWithTheKeyFromTheSettingsAndNeverLogsIt) {
    engine::testkit::Harness harness;
    tests::LogCapture log;
    // The variable is set before the component exists and removed after the steps that read it, so
    // later tests in the process do not inherit it.
    setenv("ZARVO_MEDIATION_SDK_KEY", "secret-sdk-key-1234", 1);
    engine::CreateObject("AdsInitialize").AddComponent<packages::ads::AdsInitialize>();
    harness.Step(30);
    unsetenv("ZARVO_MEDIATION_SDK_KEY");
    auto& mediation = platform::AdMediation::Get();
    EXPECT_TRUE(mediation.HasSdkKey());
    EXPECT_TRUE(mediation.Initialized());
    // Lines of every level are searched for the beginning of the key only, so a shortened key in
    // the log would fail as well.
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("secret-sdk-key"), std::string::npos) << line;
}

}  // namespace
