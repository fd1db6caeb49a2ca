/*
 * Holds the latest advertising configuration on the world's service, with a count of starts, and
 * logs a readable summary of it.
 */
#include "platform/video-ads/InGameVideoAdService.h"

#include "engine/core/Log.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"InGameVideoAds"};
}  // namespace

const char* ToString(PrivacyFlag flag) {
    switch (flag) {
        case PrivacyFlag::Unset: return "unset";
        case PrivacyFlag::Yes: return "yes";
        case PrivacyFlag::No: return "no";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "unset";
}

InGameVideoAdService& InGameVideoAdService::Get() { return engine::World::Require().Service<InGameVideoAdService>(); }

void InGameVideoAdService::Initialize(const InGameVideoAdConfig& config) {
    // The whole record is replaced, so a second call keeps nothing of the first, privacy flags
    // included.
    _config = config;
    _initialized = true;
    ++_initializeCalls;
    // Only the presence of the key is logged, never its text.
    kLog.Info("Initialize(", config.appKey.empty() ? "no app key" : "app key set",
                                  ", commerce flow ", config.commerceFlowEnabled ? "on" : "off", ", GDPR consent ",
                                  config.gdprConsentAccepted ? "accepted" : "not accepted", ", US privacy notice ",
                                  ToString(config.usPrivacyNoticeGiven), ", opted out of sale ",
                                  ToString(config.usPrivacyOptedOutOfSale), ", covered by agreement ",
                                  ToString(config.usPrivacyCoveredByAgreement), ")");
}

}  // namespace platform
