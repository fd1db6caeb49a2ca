#pragma once
// The interstitial's event handlers and its show. The caller's action runs exactly once per show:
// when the ad opens, when showing fails, or at once when no ad is ready; then it is forgotten.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "packages/ads/AdActions.h"
#include "platform/ads/AdMediation.h"

namespace packages::ads {

class InterstitialAdImpl {
public:
    explicit InterstitialAdImpl(platform::AdMediation& mediation) : _mediation(&mediation) {}
    InterstitialAdImpl(const InterstitialAdImpl&) = delete;
    InterstitialAdImpl& operator=(const InterstitialAdImpl&) = delete;

    // Takes the analytics facade from "AnalyticsManager"; subscribing twice adds nothing.
    void Subscribe();
    void Unsubscribe();

    void ShowInterstitial(const std::string& adName, AdAction action);
    bool IsShowingInterstitialAd() const { return _isShowingInterstitialAd; }

private:
    void RunAction();

    platform::AdMediation* _mediation;  // a service of the world, which outlives the facade
    Analytics _analyticsManager;
    AdAction _interstitialFinishDelegate;
    bool _isShowingInterstitialAd = false;
    std::vector<engine::Subscription> _subscriptions;  // last, so they go before what the listeners use
};

}  // namespace packages::ads
