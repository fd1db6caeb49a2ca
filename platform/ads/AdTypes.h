#pragma once
// What the ad mediation service reports with its events.
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdInfo {
    std::string adUnitIdentifier;
    double revenue = 0;
    std::string placement;
    std::string networkName;
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
    std::string adLoadFailureInfo;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

// Error codes the stand-in reports.
inline constexpr int kAdNoFill = 204;
inline constexpr int kAdNoNetwork = -1009;
inline constexpr int kAdNotReady = -24;

}  // namespace platform
