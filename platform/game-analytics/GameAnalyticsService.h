#pragma once
// Stand-in for the game-analytics service: initialisation, the iOS tracking authorisation (answered
// on the main thread), two custom dimensions and its ad-impression hook.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace platform {

enum class TrackingAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

class GameAnalyticsService final : public engine::Subsystem {
public:
    using TrackingListener = std::function<void(TrackingAuthorizationStatus)>;
    static constexpr double AuthorizationSeconds = 0.2;

    // The service of the current world, added to it when it has none yet.
    static GameAnalyticsService& Get();

    void Initialize();
    void RequestTrackingAuthorization(TrackingListener listener);
    void SetCustomDimension01(std::string_view value);
    void SetCustomDimension02(std::string_view value);
    // Reports every ad impression of the mediation service from now on.
    void SubscribeAdImpressions();

    // Scripting: the answer the player gives.
    void ScriptTrackingAnswer(TrackingAuthorizationStatus status) { _answer = status; }

    int InitializeCalls() const { return _initializeCalls; }
    int AuthorizationRequests() const { return _authorizationRequests; }
    bool AdImpressionsSubscribed() const { return _adImpressionsSubscribed; }
    const std::string& CustomDimension01() const { return _dimension01; }
    const std::string& CustomDimension02() const { return _dimension02; }
    void Reset();

private:
    int _initializeCalls = 0;
    int _authorizationRequests = 0;
    bool _adImpressionsSubscribed = false;
    std::string _dimension01;
    std::string _dimension02;
    TrackingAuthorizationStatus _answer = TrackingAuthorizationStatus::Authorized;
    int _generation = 0;
};

const char* ToString(TrackingAuthorizationStatus status);

}  // namespace platform
