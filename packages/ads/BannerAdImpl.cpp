/*
 * Connects the mediation service's banner events to the log and passes clicks on to analytics.
 * Subscribe stores one handle per handler and Unsubscribe drops them, so the handle list also
 * tells whether the handlers are attached.
 */
#include "packages/ads/BannerAdImpl.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/ads/AdReport.h"

namespace packages::ads {

void BannerAdImpl::Subscribe() {
    // Without this guard a second call would attach a second set of handlers and report each click
    // twice.
    if (!_subscriptions.empty()) return;
    _analyticsManager = engine::FindObjectOfType<analytics::IAnalytics>();
    auto& events = _mediation->Banner;
    _subscriptions.push_back(events.OnAdLoadedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdLoadedEvent");
    }));
    _subscriptions.push_back(events.OnAdLoadFailedEvent.Subscribe([](const std::string&, const platform::AdErrorInfo& error) {
        engine::Log::Info(engine::Cat("BannerAdLoadFailedEvent(code: ", error.code, ", description: ", error.message));
    }));
    // Captures this, so the handle must not outlive the object; keeping it in a member ties the
    // two together.
    _subscriptions.push_back(events.OnAdClickedEvent.Subscribe([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdClickedEvent");
        Report(_analyticsManager, &analytics::IAnalytics::BannerClicked);
    }));
    _subscriptions.push_back(events.OnAdExpandedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdScreenPresentedEvent");
    }));
    _subscriptions.push_back(events.OnAdCollapsedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdScreenDismissedEvent");
    }));
}

// The emptied list also lets a later Subscribe pass its guard and look up analytics again.
void BannerAdImpl::Unsubscribe() { _subscriptions.clear(); }

}  // namespace packages::ads
