/*
 * Drives ad mediation through a harness and checks which events it raises, in what order and on
 * which frame. A test loads an ad, steps frames until it is ready, shows it, then steps on until
 * the card closes. Listeners only record what they hear, so a check placed right after a call can
 * tell an event raised inside that call from one raised on a later frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "platform/ads/AdMediation.h"

namespace {
using platform::AdFormat;
using platform::AdMediation;


TEST(AdMediation, EveryEventComesAfterTheCallOnALaterFrame) {
    engine::testkit::Harness harness;
    auto& ads = AdMediation::Get();
    std::vector<std::string> heard;
    ads.Rewarded.OnAdLoadedEvent.AddListener([&](const std::string&, const platform::AdInfo&) { heard.push_back("loaded"); });
    ads.Rewarded.OnAdDisplayedEvent.AddListener([&](const std::string&, const platform::AdInfo&) { heard.push_back("displayed"); });
    ads.Rewarded.OnAdReceivedRewardEvent.AddListener(
        [&](const std::string&, const platform::AdReward&, const platform::AdInfo&) { heard.push_back("reward"); });
    ads.Rewarded.OnAdHiddenEvent.AddListener([&](const std::string&, const platform::AdInfo&) { heard.push_back("hidden"); });

    // At 60 steps a second, 0.5 s is 30 steps: after 20 the ad is still loading, after 40 it has
    // loaded.
    ads.Script(AdFormat::Rewarded).loadDelay = 0.5;
    ads.LoadRewardedAd("unit");
    EXPECT_TRUE(heard.empty());
    harness.Step(20);
    EXPECT_TRUE(heard.empty());  // still loading
    harness.Step(20);
    ASSERT_EQ(heard, (std::vector<std::string>{"loaded"}));
    ASSERT_TRUE(ads.IsRewardedAdReady("unit"));

    ads.ShowRewardedAd("unit");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(ads.IsRewardedAdReady("unit"));  // a shown ad is used up
    harness.Step();
    EXPECT_TRUE(ads.Presenter().IsShowingFullScreen());
    // The whole show time in steps, plus two to spare, so the card closes by itself and the reward
    // comes before the hidden event.
    harness.Step(static_cast<int>(ads.Script(AdFormat::Rewarded).showSeconds * 60) + 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "displayed", "reward", "hidden"}));
    EXPECT_FALSE(ads.Presenter().IsShowingFullScreen());
}

TEST(AdMediation, ClosingTheCardEarlyGivesNoReward) {
    engine::testkit::Harness harness;
    auto& ads = AdMediation::Get();
    int rewards = 0;
    int hidden = 0;
    ads.Rewarded.OnAdReceivedRewardEvent.AddListener([&](const std::string&, const platform::AdReward&, const platform::AdInfo&) { ++rewards; });
    ads.Rewarded.OnAdHiddenEvent.AddListener([&](const std::string&, const platform::AdInfo&) { ++hidden; });
    ads.LoadRewardedAd("unit");
    harness.Step(70);
    ads.ShowRewardedAd("unit");
    harness.Step(2);
    // The card is closed two steps into the show. The 600 steps that follow, ten seconds, give a
    // leftover timer the chance to raise a late reward or a second hidden event.
    ads.Presenter().CloseEarly();
    harness.Step(600);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(hidden, 1);  // the card's own timer finds it already closed
}

}  // namespace
