#pragma once
// The mediation service's ad units; settings, never literals.
#include <string>

#include "platform/settings/Settings.h"

namespace packages::ads {

struct AdUnits {
    static std::string Banner() { return platform::Settings::Get(platform::settings::kBannerAdUnit); }
    static std::string Interstitial() { return platform::Settings::Get(platform::settings::kInterstitialAdUnit); }
    static std::string Rewarded() { return platform::Settings::Get(platform::settings::kRewardedAdUnit); }
};

}  // namespace packages::ads
