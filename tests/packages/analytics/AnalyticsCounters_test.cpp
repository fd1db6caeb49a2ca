/*
 * Checks that the counts of shown ads live in the preference store and carry on from there. A test
 * builds the facade, reports shows through it, and then reads the stored number or the product
 * events. A milestone event has the total in its name, so a lost count shows up as a wrong or
 * absent event.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "packages/analytics/AnalyticsPreferences.h"
#include "tests/packages/analytics/AnalyticsTestSupport.h"

namespace {
using packages::analytics::AnalyticsPreferencesImpl;
using tests::AnalyticsTest;

TEST_F(AnalyticsTest, AdCountersAreStoredUnderTheirPreferenceKeys) {
    auto& analytics = Build();
    analytics.InterstitialShown();
    analytics.InterstitialShown();
    analytics.RewardedShown();
    EXPECT_EQ(engine::Preferences::GetInt(AnalyticsPreferencesImpl::InterstitialAdShownPrefKey), 2);
    EXPECT_EQ(engine::Preferences::GetInt(AnalyticsPreferencesImpl::RewardedAdShownPrefKey), 1);
    EXPECT_STREQ(AnalyticsPreferencesImpl::InterstitialAdShownPrefKey, "lnvx_ap_interstitial_ad_shown_pref_key");
    EXPECT_STREQ(AnalyticsPreferencesImpl::RewardedAdShownPrefKey, "lnvx_ap_rewarded_ad_shown_pref_key");
}

TEST_F(AnalyticsTest, CountersSurviveARestartSoTheFifthInterstitialOverTwoRunsIsAMilestone) {
    const auto path = harness.DataFolder() / "prefs.sqlite";  // where the harness keeps its store
    Build().InterstitialShown();
    for (int i = 0; i < 3; ++i) engine::FindObjectOfType<packages::analytics::AnalyticsManager>()->InterstitialShown();

    // A new run: the store is opened again from its file and the facade made anew.
    engine::Preferences::Close();
    engine::Preferences::Open(path);
    // The old facade goes too, so its 1 + 3 shows can be known only from the reopened store; the
    // next show makes 5.
    engine::DestroyImmediate(*engine::Find("AnalyticsManager"));
    // Drops the first run's events, so the list below holds those of the fifth show alone.
    platform::ProductAnalyticsService::Get().Reset();
    Build().InterstitialShown();

    EXPECT_EQ(ProductEventNames(), (std::vector<std::string>{"Interstitial Shown", "Interstitial Shown 5"}));
    EXPECT_EQ(engine::Preferences::GetInt(AnalyticsPreferencesImpl::InterstitialAdShownPrefKey), 5);
}

// With 29 stored, the first show is number 30 and adds a milestone, while number 31 adds none.
TEST_F(AnalyticsTest, ACounterStartsFromWhatTheStoreAlreadyHolds) {
    engine::Preferences::SetInt(AnalyticsPreferencesImpl::RewardedAdShownPrefKey, 29);
    auto& analytics = Build();
    analytics.RewardedShown();
    analytics.RewardedShown();
    EXPECT_EQ(ProductEventNames(), (std::vector<std::string>{"Rewarded Shown", "Rewarded Shown 30", "Rewarded Shown"}));
}

}  // namespace
