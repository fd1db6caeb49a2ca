#pragma once
// Keys and ids of outside services. Each is read from its environment variable, else from
// "settings.json" in the data folder, else a placeholder. Values are never logged.
#include <string>
#include <string_view>

namespace platform {

struct Setting {
    std::string_view name;         // the field in settings.json
    std::string_view environment;  // the environment variable that overrides it
    std::string_view placeholder;  // used when neither gives a value
};

class Settings {
public:
    // The value of a setting. The file's text is parsed once, and again only when it changes, so its
    // faults are logged once, not once per setting.
    static std::string Get(const Setting& setting);
    // The settings file, "settings.json" in the data folder.
    static std::string FilePath();
};

// The settings the stand-ins read.
namespace settings {
inline constexpr Setting kMediationSdkKey{"mediationSdkKey", "ZARVO_MEDIATION_SDK_KEY", "placeholder-mediation-sdk-key"};
inline constexpr Setting kBannerAdUnit{"bannerAdUnit", "ZARVO_BANNER_AD_UNIT", "0000000000000001"};
inline constexpr Setting kInterstitialAdUnit{"interstitialAdUnit", "ZARVO_INTERSTITIAL_AD_UNIT", "0000000000000002"};
inline constexpr Setting kRewardedAdUnit{"rewardedAdUnit", "ZARVO_REWARDED_AD_UNIT", "0000000000000003"};
inline constexpr Setting kAttributionDevKey{"attributionDevKey", "ZARVO_ATTRIBUTION_DEV_KEY", "placeholder-attribution-key"};
inline constexpr Setting kAttributionAppId{"attributionAppId", "ZARVO_ATTRIBUTION_APP_ID", "0000000000"};
inline constexpr Setting kVideoAdAppKey{"videoAdAppKey", "ZARVO_VIDEO_AD_APP_KEY", "placeholder-video-ad-key"};
inline constexpr Setting kProductAnalyticsKey{"productAnalyticsKey", "ZARVO_PRODUCT_ANALYTICS_KEY", "placeholder-product-analytics-key"};
// A local JSON file of remote configuration values; none by default, so fetches find nothing.
inline constexpr Setting kRemoteValuesFile{"remoteValuesFile", "ZARVO_REMOTE_VALUES_FILE", ""};
}  // namespace settings

}  // namespace platform
