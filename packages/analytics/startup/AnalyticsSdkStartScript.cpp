/*
 * Starts the service in one of two ways, through a callback on iOS or directly elsewhere, and
 * subscribes to impressions without waiting for that callback.
 */
#include "packages/analytics/startup/AnalyticsSdkStartScript.h"

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/game-analytics/GameAnalyticsService.h"

namespace packages::analytics {

void AnalyticsSdkStartScript::Start() {
    auto& service = platform::GameAnalyticsService::Get();
    if (platform::Device::IsIOS()) {
        // Captures nothing and fetches the service again, so the answer may arrive after this
        // component is gone.
        service.RequestTrackingAuthorization([](platform::TrackingAuthorizationStatus status) {
            engine::Log::Info(engine::Cat("Tracking authorisation: ", platform::ToString(status)));
            platform::GameAnalyticsService::Get().Initialize();
        });
    } else {
        service.Initialize();
    }
    service.SubscribeAdImpressions();
}

}  // namespace packages::analytics
