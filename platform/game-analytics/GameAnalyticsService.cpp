/*
 * Keeps in memory what the game reports to the service and answers the tracking request after a
 * short delay. The setters store their value and log it, while RequestTrackingAuthorization hands
 * its answer to ServiceClock. A generation number ties that delayed answer to the state it was
 * asked in, so Reset can silence it.
 */
#include "platform/game-analytics/GameAnalyticsService.h"

#include "engine/core/Log.h"
#include "platform/clock/ServiceClock.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"GameAnalytics"};
}  // namespace

const char* ToString(TrackingAuthorizationStatus status) {
    switch (status) {
        case TrackingAuthorizationStatus::NotDetermined: return "NotDetermined";
        case TrackingAuthorizationStatus::Restricted: return "Restricted";
        case TrackingAuthorizationStatus::Denied: return "Denied";
        case TrackingAuthorizationStatus::Authorized: return "Authorized";
    }
    return "Unknown";
}

GameAnalyticsService& GameAnalyticsService::Get() { return engine::World::Require().Service<GameAnalyticsService>(); }

void GameAnalyticsService::Initialize() {
    ++_initializeCalls;
    kLog.Info("Initialize");
}

void GameAnalyticsService::RequestTrackingAuthorization(TrackingListener listener) {
    ++_authorizationRequests;
    kLog.Info("RequestTrackingAuthorization");
    const int generation = _generation;
    // _answer is read when the callback runs, not here, so a status scripted during the delay is
    // the one delivered. An empty listener is skipped.
    ServiceClock::Get().Post(AuthorizationSeconds, [this, generation, listener = std::move(listener)] {
        if (generation == _generation && listener) listener(_answer);
    });
}

void GameAnalyticsService::SetCustomDimension01(std::string_view value) {
    _dimension01 = std::string(value);
    kLog.Info("SetCustomDimension01(", value, ")");
}

void GameAnalyticsService::SetCustomDimension02(std::string_view value) {
    _dimension02 = std::string(value);
    kLog.Info("SetCustomDimension02(", value, ")");
}

void GameAnalyticsService::SubscribeAdImpressions() {
    _adImpressionsSubscribed = true;
    kLog.Info("SubscribeAdImpressions");
}

void GameAnalyticsService::Reset() {
    // The fresh object's generation is 0, so the raised number is carried across the assignment. A
    // request made in generation 0 then compares 0 with 1 after a reset and never calls its
    // listener.
    const int generation = _generation + 1;
    *this = GameAnalyticsService();
    _generation = generation;
}

}  // namespace platform
