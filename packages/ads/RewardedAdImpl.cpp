/*
 * Shows rewarded ads and pays the caller only after the ad has both granted its reward and closed.
 * ShowRewardPrivate stores the two actions and starts the ad; the reward event sets a flag, and
 * the closed event reads it and calls Finish. A failed display takes the other way out and runs
 * the "not granted" action. The stored actions and the flag belong to one show at a time, so a new
 * show overwrites them.
 */
#include "packages/ads/RewardedAdImpl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/ads/AdReport.h"
#include "packages/ads/AdUnits.h"

namespace packages::ads {

void RewardedAdImpl::Subscribe() {
    // Keeps a repeated call from attaching a second set of handlers, which would report each click
    // twice.
    if (!_subscriptions.empty()) return;
    engine::SceneObject* object = engine::Find("AnalyticsManager");
    _analyticsManager = object ? object->GetComponent<analytics::IAnalytics>() : nullptr;
    auto& events = _mediation->Rewarded;
    _subscriptions.push_back(events.OnAdDisplayedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("RewardedVideoAdOpenedEvent");
    }));
    _subscriptions.push_back(events.OnAdHiddenEvent.Subscribe([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("RewardedVideoAdClosedEvent");
        // Closing an ad that has granted nothing runs neither action.
        if (_pendingSuccessfulRewardedAd) Finish();
    }));
    _subscriptions.push_back(events.OnAdLoadedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("RewardedVideoAvailabilityChangedEvent(true)");
    }));
    _subscriptions.push_back(events.OnAdReceivedRewardEvent.Subscribe(
        [this](const std::string&, const platform::AdReward&, const platform::AdInfo& info) {
            engine::Log::Info(engine::Cat("RewardedVideoAdRewardedEvent: ", info.revenue, ", ", info.placement, ", ", info.networkName));
            // Only notes the grant; paying waits for the closed event, so the caller's action does
            // not run while the ad is still open.
            _pendingSuccessfulRewardedAd = true;
        }));
    _subscriptions.push_back(events.OnAdDisplayFailedEvent.Subscribe(
        [this](const std::string&, const platform::AdErrorInfo& error, const platform::AdInfo&) {
            engine::Log::Info(engine::Cat("RewardedVideoAdShowFailedEvent: (", error.code, ", \"", error.message, "\", ",
                                          error.adLoadFailureInfo, ")"));
            // The reward action and the flag go first, so a closed event arriving after the
            // failure finds nothing to pay.
            _rewardedFinishDelegate = {};
            _pendingSuccessfulRewardedAd = false;
            // The member is emptied before the call, so if the action starts another show, that
            // show's own stored action survives.
            if (auto notGranted = std::exchange(_rewardedNotGrantedDelegate, {})) notGranted();
        }));
    _subscriptions.push_back(events.OnAdClickedEvent.Subscribe([this](const std::string&, const platform::AdInfo& info) {
        engine::Log::Info(engine::Cat("RewardedVideoAdClickedEvent: ", info.revenue, ", ", info.placement, ", ", info.networkName));
        Report(_analyticsManager, &analytics::IAnalytics::RewardedClicked);
    }));
}

void RewardedAdImpl::Unsubscribe() { _subscriptions.clear(); }

void RewardedAdImpl::ShowRewardPrivate(const std::string& adName, AdAction action, AdAction notGranted) {
    // Describe needs the action while the parameter still holds it, so the log line comes before
    // the moves.
    engine::Log::Info(engine::Cat("Showing rewarded video. Action = ", Describe(adName, action)));
    _rewardedFinishDelegate = std::move(action);
    _rewardedNotGrantedDelegate = std::move(notGranted);
    // A grant left over from an earlier show must not pay for this one.
    _pendingSuccessfulRewardedAd = false;
    // Readiness is not checked here; the outcome arrives through the event handlers, so Subscribe
    // has to come first.
    _mediation->ShowRewardedAd(AdUnits::Rewarded());
}

void RewardedAdImpl::Finish() {
    // Cleared before paying, so a repeated closed event or a show started by the action pays nothing twice.
    _pendingSuccessfulRewardedAd = false;
    // The ad was granted, so the opposite action is dropped and cannot run for this show later.
    _rewardedNotGrantedDelegate = {};
    auto action = std::exchange(_rewardedFinishDelegate, {});
    // Chooses only the order: reversed, the action runs before the report, otherwise after it. The
    // setting stays as it is until SetReverseReward changes it.
    if (_reverseReward) {
        if (action) action();
        Report(_analyticsManager, &analytics::IAnalytics::RewardedShown);
    } else {
        Report(_analyticsManager, &analytics::IAnalytics::RewardedShown);
        if (action) action();
    }
}

}  // namespace packages::ads
