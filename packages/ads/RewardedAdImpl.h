#pragma once
// The rewarded ad's event handlers and its show. The caller's action runs only after an ad that
// granted its reward has closed, once: the granted flag and the action are cleared as it pays.
// When showing fails, the caller's "not granted" action runs instead.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "packages/ads/AdActions.h"
#include "platform/ads/AdMediation.h"

namespace packages::ads {

class RewardedAdImpl {
public:
    explicit RewardedAdImpl(platform::AdMediation& mediation) : _mediation(&mediation) {}
    RewardedAdImpl(const RewardedAdImpl&) = delete;
    RewardedAdImpl& operator=(const RewardedAdImpl&) = delete;

    // Takes the analytics facade from "AnalyticsManager"; subscribing twice adds nothing.
    void Subscribe();
    void Unsubscribe();

    void SetReverseReward(bool reverse) { _reverseReward = reverse; }
    void ShowRewardPrivate(const std::string& adName, AdAction action, AdAction notGranted);

private:
    void Finish();

    platform::AdMediation* _mediation;  // a service of the world, which outlives the facade
    Analytics _analyticsManager;
    AdAction _rewardedFinishDelegate;
    AdAction _rewardedNotGrantedDelegate;
    bool _reverseReward = false;
    bool _pendingSuccessfulRewardedAd = false;
    std::vector<engine::Subscription> _subscriptions;  // last, so they go before what the listeners use
};

}  // namespace packages::ads
