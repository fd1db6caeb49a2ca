#include "packages/ads/BannerAdImpl.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/ads/AdReport.h"

namespace packages::ads {

void BannerAdImpl::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    _analyticsManager = engine::FindObjectOfType<analytics::IAnalytics>();
    auto& events = _mediation->Banner;
    _loaded = events.OnAdLoadedEvent.AddListener([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdLoadedEvent");
    });
    _loadFailed = events.OnAdLoadFailedEvent.AddListener([](const std::string&, const platform::AdErrorInfo& error) {
        engine::Log::Info(engine::Cat("BannerAdLoadFailedEvent(code: ", error.code, ", description: ", error.message));
    });
    _clicked = events.OnAdClickedEvent.AddListener([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdClickedEvent");
        Report(_analyticsManager, &analytics::IAnalytics::BannerClicked);
    });
    _expanded = events.OnAdExpandedEvent.AddListener([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdScreenPresentedEvent");
    });
    _collapsed = events.OnAdCollapsedEvent.AddListener([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("BannerAdScreenDismissedEvent");
    });
}

void BannerAdImpl::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    auto& events = _mediation->Banner;
    events.OnAdLoadedEvent.RemoveListener(_loaded);
    events.OnAdLoadFailedEvent.RemoveListener(_loadFailed);
    events.OnAdClickedEvent.RemoveListener(_clicked);
    events.OnAdExpandedEvent.RemoveListener(_expanded);
    events.OnAdCollapsedEvent.RemoveListener(_collapsed);
}

}  // namespace packages::ads
