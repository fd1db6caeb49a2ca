/*
 * Passes install attribution on to game analytics as two short labels. Start() configures the
 * service and registers this object as its listener; a successful answer then comes back as text,
 * is parsed into a map and is reduced by StatusDimension() and MediaSourceDimension(). The other
 * callbacks log and leave the dimensions alone.
 */
#include "packages/analytics/startup/AttributionSdkScript.h"

#include "platform/game-analytics/GameAnalyticsService.h"
#include "platform/settings/Settings.h"

namespace packages::analytics {
namespace {
constexpr const char* kOther = "other";
}  // namespace

// An allow-list as well as a rename table: a source without an entry is reported as "other", so a
// new network needs a row here to become visible.
const std::map<std::string, std::string>& AttributionSdkScript::AdNetworks() {
    static const std::map<std::string, std::string> table = {
        {"mintegral_int", "mintegral_int"},
        {"bytedanceglobal_int", "bytedanceglobal_int"},
        {"snapchat_int", "snapchat_int"},
        {"vungle_int", "vungle_int"},
        {"liftoff_int", "liftoff_int"},
        {"Apple Search Ads", "apple_search_ads"},
        {"adcolony_int", "adcolony_int"},
        {"inmobi_int", "inmobi_int"},
        {"Snapchat", "snapchat"},
    };
    return table;
}

void AttributionSdkScript::Start() {
    auto& service = platform::AttributionService::Get();
    service.SetIsDebug(false);
    // The listener goes in with InitSDK, before StartSDK, so that it is in place when the service
    // starts working.
    service.InitSDK(platform::Settings::Get(platform::settings::kAttributionDevKey),
                    platform::Settings::Get(platform::settings::kAttributionAppId),
                    engine::Ref<platform::AttributionConversionListener>(this));
    service.StartSDK();
}

std::string AttributionSdkScript::StatusDimension(const std::map<std::string, std::string>& conversion) {
    const auto it = conversion.find("af_status");
    // A missing key and an unlisted value both end as "other", so the dimension is never empty.
    if (it != conversion.end() && (it->second == "organic" || it->second == "non-organic")) return it->second;
    return kOther;
}

// Two lookups in a row: "Apple Search Ads" becomes "apple_search_ads", while "example_int" or no
// media_source at all becomes "other".
std::string AttributionSdkScript::MediaSourceDimension(const std::map<std::string, std::string>& conversion) {
    const auto it = conversion.find("media_source");
    if (it == conversion.end()) return kOther;
    const auto network = AdNetworks().find(it->second);
    return network != AdNetworks().end() ? network->second : kOther;
}

void AttributionSdkScript::onConversionDataSuccess(const std::string& conversionData) {
    platform::AttributionService::AFLog("didReceiveConversionData", conversionData);
    const auto conversion = platform::AttributionService::ConversionDataToDictionary(conversionData);
    auto& gameAnalytics = platform::GameAnalyticsService::Get();
    gameAnalytics.SetCustomDimension01(StatusDimension(conversion));
    gameAnalytics.SetCustomDimension02(MediaSourceDimension(conversion));
}

void AttributionSdkScript::onConversionDataFail(const std::string& error) {
    platform::AttributionService::AFLog("didReceiveConversionDataWithError", error);
}

void AttributionSdkScript::onAppOpenAttribution(const std::string& attributionData) {
    platform::AttributionService::AFLog("onAppOpenAttribution", attributionData);
    (void)platform::AttributionService::ConversionDataToDictionary(attributionData);
}

void AttributionSdkScript::onAppOpenAttributionFailure(const std::string& error) {
    platform::AttributionService::AFLog("onAppOpenAttributionFailure", error);
}

}  // namespace packages::analytics
