#include "packages/ads/InterstitialAdImpl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/ads/AdReport.h"
#include "packages/ads/AdUnits.h"

namespace packages::ads {

void InterstitialAdImpl::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    engine::SceneObject* object = engine::Find("AnalyticsManager");
    _analyticsManager = object ? object->GetComponent<analytics::IAnalytics>() : nullptr;
    auto& events = _mediation->Interstitial;
    _loaded = events.OnAdLoadedEvent.AddListener([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdReadyEvent()");
    });
    _loadFailed = events.OnAdLoadFailedEvent.AddListener([](const std::string&, const platform::AdErrorInfo& error) {
        engine::Log::Info(engine::Cat("InterstitialAdLoadFailedEvent: (", error.code, ", \"", error.message, "\", ",
                                      error.adLoadFailureInfo, ")"));
    });
    _shown = events.OnAdDisplayedEvent.AddListener([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdShowSucceededEvent");
        Report(_analyticsManager, &analytics::IAnalytics::InterstitialShown);
    });
    _displayFailed = events.OnAdDisplayFailedEvent.AddListener(
        [this](const std::string&, const platform::AdErrorInfo& error, const platform::AdInfo&) {
            engine::Log::Info(engine::Cat("InterstitialAdShowFailedEvent: (", error.code, ", \"", error.message, "\", ",
                                          error.adLoadFailureInfo, ")"));
            RunAction();
        });
    _clicked = events.OnAdClickedEvent.AddListener([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdClickedEvent");
        _isShowingInterstitialAd = false;
        Report(_analyticsManager, &analytics::IAnalytics::InterstitialClicked);
    });
    _opened = events.OnAdDisplayedEvent.AddListener([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdOpenedEvent");
        _isShowingInterstitialAd = true;
        RunAction();
    });
    _hidden = events.OnAdHiddenEvent.AddListener([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdClosedEvent");
        _isShowingInterstitialAd = false;
        _mediation->LoadInterstitial(AdUnits::Interstitial());
    });
}

void InterstitialAdImpl::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    auto& events = _mediation->Interstitial;
    events.OnAdLoadedEvent.RemoveListener(_loaded);
    events.OnAdLoadFailedEvent.RemoveListener(_loadFailed);
    events.OnAdDisplayedEvent.RemoveListener(_shown);
    events.OnAdDisplayFailedEvent.RemoveListener(_displayFailed);
    events.OnAdClickedEvent.RemoveListener(_clicked);
    events.OnAdDisplayedEvent.RemoveListener(_opened);
    events.OnAdHiddenEvent.RemoveListener(_hidden);
}

void InterstitialAdImpl::RunAction() {
    // Forgotten before it runs, so a second event of the same show, or an action that starts
    // another show, never runs it twice.
    if (auto action = std::exchange(_interstitialFinishDelegate, {})) action();
}

void InterstitialAdImpl::ShowInterstitial(const std::string& adName, AdAction action) {
    const std::string description = Describe(adName, action);
    _interstitialFinishDelegate = std::move(action);
    const std::string unit = AdUnits::Interstitial();
    if (_mediation->IsInterstitialReady(unit)) {
        engine::Log::Info(engine::Cat("Interstitial is ready, showing with action: ", description, "."));
        _mediation->ShowInterstitial(unit);
    } else {
        engine::Log::Info(engine::Cat("Interstitial is not ready with action: ", description, "."));
        RunAction();
    }
}

}  // namespace packages::ads
