#include "packages/ads/RewardedAdImpl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/ads/AdReport.h"
#include "packages/ads/AdUnits.h"

namespace packages::ads {

void RewardedAdImpl::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    engine::SceneObject* object = engine::Find("AnalyticsManager");
    _analyticsManager = object ? object->GetComponent<analytics::IAnalytics>() : nullptr;
    auto& events = _mediation->Rewarded;
    _opened = events.OnAdDisplayedEvent.AddListener([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("RewardedVideoAdOpenedEvent");
    });
    _hidden = events.OnAdHiddenEvent.AddListener([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("RewardedVideoAdClosedEvent");
        if (_pendingSuccessfulRewardedAd) Finish();
    });
    _loaded = events.OnAdLoadedEvent.AddListener([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("RewardedVideoAvailabilityChangedEvent(true)");
    });
    _rewarded = events.OnAdReceivedRewardEvent.AddListener(
        [this](const std::string&, const platform::AdReward&, const platform::AdInfo& info) {
            engine::Log::Info(engine::Cat("RewardedVideoAdRewardedEvent: ", info.revenue, ", ", info.placement, ", ", info.networkName));
            _pendingSuccessfulRewardedAd = true;
        });
    _displayFailed = events.OnAdDisplayFailedEvent.AddListener(
        [this](const std::string&, const platform::AdErrorInfo& error, const platform::AdInfo&) {
            engine::Log::Info(engine::Cat("RewardedVideoAdShowFailedEvent: (", error.code, ", \"", error.message, "\", ",
                                          error.adLoadFailureInfo, ")"));
            _rewardedFinishDelegate = {};
            _pendingSuccessfulRewardedAd = false;
            if (auto notGranted = std::exchange(_rewardedNotGrantedDelegate, {})) notGranted();
        });
    _clicked = events.OnAdClickedEvent.AddListener([this](const std::string&, const platform::AdInfo& info) {
        engine::Log::Info(engine::Cat("RewardedVideoAdClickedEvent: ", info.revenue, ", ", info.placement, ", ", info.networkName));
        Report(_analyticsManager, &analytics::IAnalytics::RewardedClicked);
    });
}

void RewardedAdImpl::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    auto& events = _mediation->Rewarded;
    events.OnAdDisplayedEvent.RemoveListener(_opened);
    events.OnAdHiddenEvent.RemoveListener(_hidden);
    events.OnAdLoadedEvent.RemoveListener(_loaded);
    events.OnAdReceivedRewardEvent.RemoveListener(_rewarded);
    events.OnAdDisplayFailedEvent.RemoveListener(_displayFailed);
    events.OnAdClickedEvent.RemoveListener(_clicked);
}

void RewardedAdImpl::ShowRewardPrivate(const std::string& adName, AdAction action, AdAction notGranted) {
    engine::Log::Info(engine::Cat("Showing rewarded video. Action = ", Describe(adName, action)));
    _rewardedFinishDelegate = std::move(action);
    _rewardedNotGrantedDelegate = std::move(notGranted);
    _pendingSuccessfulRewardedAd = false;
    _mediation->ShowRewardedAd(AdUnits::Rewarded());
}

void RewardedAdImpl::Finish() {
    // Cleared before paying, so a repeated closed event or a show started by the action pays nothing twice.
    _pendingSuccessfulRewardedAd = false;
    _rewardedNotGrantedDelegate = {};
    auto action = std::exchange(_rewardedFinishDelegate, {});
    if (_reverseReward) {
        if (action) action();
        Report(_analyticsManager, &analytics::IAnalytics::RewardedShown);
    } else {
        Report(_analyticsManager, &analytics::IAnalytics::RewardedShown);
        if (action) action();
    }
}

}  // namespace packages::ads
