/*
 * Shows interstitials and makes sure the caller's action is released whatever becomes of the ad.
 * ShowInterstitial parks the action in a member, and then either a mediation event or the
 * not-ready branch releases it through RunAction. The handlers also keep the showing flag, report
 * to analytics and load the next ad after a close. Subscribe has to run before a show, because
 * only its handlers release the action once an ad has been handed to the service.
 */
#include "packages/ads/InterstitialAdImpl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/ads/AdReport.h"
#include "packages/ads/AdUnits.h"

namespace packages::ads {

void InterstitialAdImpl::Subscribe() {
    // The handle list doubles as the "already attached" mark, so a repeated call cannot double the
    // analytics reports.
    if (!_subscriptions.empty()) return;
    engine::SceneObject* object = engine::Find("AnalyticsManager");
    _analyticsManager = object ? object->GetComponent<analytics::IAnalytics>() : nullptr;
    auto& events = _mediation->Interstitial;
    _subscriptions.push_back(events.OnAdLoadedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdReadyEvent()");
    }));
    _subscriptions.push_back(events.OnAdLoadFailedEvent.Subscribe([](const std::string&, const platform::AdErrorInfo& error) {
        engine::Log::Info(engine::Cat("InterstitialAdLoadFailedEvent: (", error.code, ", \"", error.message, "\", ",
                                      error.adLoadFailureInfo, ")"));
    }));
    // The displayed event has two handlers: this one reports the show, and the later one raises
    // the flag and runs the action.
    _subscriptions.push_back(events.OnAdDisplayedEvent.Subscribe([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdShowSucceededEvent");
        Report(_analyticsManager, &analytics::IAnalytics::InterstitialShown);
    }));
    _subscriptions.push_back(events.OnAdDisplayFailedEvent.Subscribe(
        [this](const std::string&, const platform::AdErrorInfo& error, const platform::AdInfo&) {
            engine::Log::Info(engine::Cat("InterstitialAdShowFailedEvent: (", error.code, ", \"", error.message, "\", ",
                                          error.adLoadFailureInfo, ")"));
            // A failed display must not hold up the caller, so the action runs here just as it
            // does after a successful opening.
            RunAction();
        }));
    _subscriptions.push_back(events.OnAdClickedEvent.Subscribe([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdClickedEvent");
        _isShowingInterstitialAd = false;
        Report(_analyticsManager, &analytics::IAnalytics::InterstitialClicked);
    }));
    _subscriptions.push_back(events.OnAdDisplayedEvent.Subscribe([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdOpenedEvent");
        _isShowingInterstitialAd = true;
        RunAction();
    }));
    _subscriptions.push_back(events.OnAdHiddenEvent.Subscribe([this](const std::string&, const platform::AdInfo&) {
        engine::Log::Info("InterstitialAdClosedEvent");
        _isShowingInterstitialAd = false;
        // Showing an ad does not load its successor, so the next one is requested as soon as this
        // one closes.
        _mediation->LoadInterstitial(AdUnits::Interstitial());
    }));
}

void InterstitialAdImpl::Unsubscribe() { _subscriptions.clear(); }

// Does nothing when no action is stored, either because the caller passed an empty one or because
// it has already run.
void InterstitialAdImpl::RunAction() {
    // Forgotten before it runs, so a second event of the same show, or an action that starts
    // another show, never runs it twice.
    if (auto action = std::exchange(_interstitialFinishDelegate, {})) action();
}

void InterstitialAdImpl::ShowInterstitial(const std::string& adName, AdAction action) {
    // Must come before the move below, which leaves the parameter without a usable action to
    // describe.
    const std::string description = Describe(adName, action);
    // Stored before the readiness check because both branches run it from the member; an action
    // still waiting from an earlier show is replaced.
    _interstitialFinishDelegate = std::move(action);
    const std::string unit = AdUnits::Interstitial();
    if (_mediation->IsInterstitialReady(unit)) {
        engine::Log::Info(engine::Cat("Interstitial is ready, showing with action: ", description, "."));
        _mediation->ShowInterstitial(unit);
    } else {
        engine::Log::Info(engine::Cat("Interstitial is not ready with action: ", description, "."));
        // No show was started, so no event will follow to release the action.
        RunAction();
    }
}

}  // namespace packages::ads
