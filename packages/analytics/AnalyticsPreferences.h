#pragma once
// The two persisted ad counters behind the milestone events.
#include <memory>

namespace packages::analytics {

class AnalyticsPreferences {
public:
    virtual ~AnalyticsPreferences() = default;
    // Each adds one to its counter, stores it at once and returns the new count.
    virtual int InterstitialShown() = 0;
    virtual int RewardedShown() = 0;
};

// Over the device's preference store; the counters only ever grow.
class AnalyticsPreferencesImpl final : public AnalyticsPreferences {
public:
    static constexpr const char* InterstitialAdShownPrefKey = "lnvx_ap_interstitial_ad_shown_pref_key";
    static constexpr const char* RewardedAdShownPrefKey = "lnvx_ap_rewarded_ad_shown_pref_key";

    int InterstitialShown() override;
    int RewardedShown() override;
};

class AnalyticsPreferencesFactory {
public:
    static std::unique_ptr<AnalyticsPreferences> Create() { return std::make_unique<AnalyticsPreferencesImpl>(); }
};

}  // namespace packages::analytics
