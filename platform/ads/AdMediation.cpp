/*
 * Simulates an ad service with timers on the service clock. A load marks its unit as loading and
 * later answers with a loaded or failed event; a show uses up a ready unit, hands the card to the
 * presenter and turns the way it closed into reward and hidden events. Interstitial and rewarded
 * ads share one path and one table of unit states, while the banner has its own flag. Each request
 * copies its format's script when it is made, so script changes affect later requests only.
 */
#include "platform/ads/AdMediation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/clock/ServiceClock.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
const char* Name(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "ad";
}
constexpr ServiceLog kLog{"Ad mediation"};
void Said(const std::string& what) { kLog.Info(what); }
}  // namespace

AdMediation::AdMediation(std::unique_ptr<AdPresenter> presenter) : _presenter(std::move(presenter)) {
    // A null presenter is replaced here, so the other methods use _presenter without checking it.
    if (!_presenter) _presenter = std::make_unique<HeadlessAdPresenter>();
}

AdMediation& AdMediation::Get() {
    return engine::World::Require().Service<AdMediation>();
}

// The first access to a format creates its script with the default values. The reference stays
// valid as other formats are added, since map nodes don't move.
AdScript& AdMediation::Script(AdFormat format) { return _scripts[format]; }

AdInfo AdMediation::InfoFor(const std::string& unit) const {
    return AdInfo{unit, 0.0125, "", "Test Network"};
}

void AdMediation::SetSdkKey(const std::string& key) {
    Said("SetSdkKey");
    _sdkKey = key;
}

void AdMediation::InitializeSdk() {
    Said("InitializeSdk");
    // Initialized stays false until this timer runs, and the flag is set before the event so that
    // listeners already see it as true.
    ServiceClock::Get().Post(0.1, [this] {
        _initialized = true;
        OnSdkInitializedEvent.Invoke();
    });
}

void AdMediation::SetHasUserConsent(bool consent) {
    Said(engine::Cat("SetHasUserConsent(", consent ? "true" : "false", ")"));
    _consent = consent;
}

void AdMediation::CreateBanner(const std::string& unit, BannerPosition position) {
    Said(engine::Cat("CreateBanner(", unit, ", ", position == BannerPosition::BottomCenter ? "bottom centre" : "top centre", ")"));
    ++_bannersCreated;
    // The banner exists from this point, before its load answers, so ShowBanner works right away.
    // Creating it doesn't show it.
    _bannerExists = true;
    const AdScript script = Script(AdFormat::Banner);
    ServiceClock::Get().Post(script.loadDelay, [this, unit, script] {
        // A banner destroyed while its load was pending raises neither event.
        if (!_bannerExists) return;
        const bool reachable = engine::Input::Reachability() != engine::NetworkReachability::NotReachable;
        if (reachable && script.fill) {
            Banner.OnAdLoadedEvent.Invoke(unit, InfoFor(unit));
        } else {
            Banner.OnAdLoadFailedEvent.Invoke(unit, reachable ? AdErrorInfo{kAdNoFill, "No Fill", "no fill"}
                                                              : AdErrorInfo{kAdNoNetwork, "No Network", "offline"});
        }
    });
}

void AdMediation::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    Said(engine::Cat("SetBannerBackgroundColor(", unit, ")"));
    _bannerBackground = color;
}

void AdMediation::ShowBanner(const std::string& unit) {
    Said(engine::Cat("ShowBanner(", unit, ")"));
    // Showing needs a created banner, whereas hiding only clears visibility and leaves the banner
    // to be shown again.
    if (_bannerExists) _presenter->SetBannerVisible(true);
}

void AdMediation::HideBanner(const std::string& unit) {
    Said(engine::Cat("HideBanner(", unit, ")"));
    _presenter->SetBannerVisible(false);
}

void AdMediation::DestroyBanner(const std::string& unit) {
    Said(engine::Cat("DestroyBanner(", unit, ")"));
    _bannerExists = false;
    _presenter->SetBannerVisible(false);
}

void AdMediation::LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
void AdMediation::LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
void AdMediation::ShowInterstitial(const std::string& unit) { Show(AdFormat::Interstitial, unit); }
void AdMediation::ShowRewardedAd(const std::string& unit) { Show(AdFormat::Rewarded, unit); }

bool AdMediation::IsInterstitialReady(const std::string& unit) const {
    // A find rather than an index, so asking about an unknown unit answers false without adding an
    // entry.
    const auto it = _units.find(unit);
    return it != _units.end() && it->second.ready;
}

// Readiness is kept per unit name, not per format, so both formats can use the same lookup.
bool AdMediation::IsRewardedAdReady(const std::string& unit) const { return IsInterstitialReady(unit); }

void AdMediation::Load(AdFormat format, const std::string& unit) {
    Said(engine::Cat("Load ", Name(format), "(", unit, ")"));
    Unit& state = _units[unit];
    // A repeated load is dropped without an event of its own; callers wait for the answer to the
    // first one.
    if (state.loading || state.ready) return;  // one load at a time, as the service does
    state.loading = true;
    const AdScript script = Script(format);
    ServiceClock::Get().Post(script.loadDelay, [this, format, unit, script] {
        Unit& s = _units[unit];
        // Cleared before the events, so a failure handler can call Load again at once and have it
        // accepted.
        s.loading = false;
        // Reachability is read when the load answers, not when it was asked for. Being offline
        // outranks the script: with fill true but no network, the error is kAdNoNetwork, not
        // kAdNoFill.
        const bool reachable = engine::Input::Reachability() != engine::NetworkReachability::NotReachable;
        if (reachable && script.fill) {
            s.ready = true;
            EventsOf(format).OnAdLoadedEvent.Invoke(unit, InfoFor(unit));
        } else {
            EventsOf(format).OnAdLoadFailedEvent.Invoke(unit, reachable ? AdErrorInfo{kAdNoFill, "No Fill", "no fill"}
                                                                         : AdErrorInfo{kAdNoNetwork, "No Network", "offline"});
        }
    });
}

void AdMediation::Show(AdFormat format, const std::string& unit) {
    Said(engine::Cat("Show ", Name(format), "(", unit, ")"));
    Unit& state = _units[unit];
    const AdScript script = Script(format);
    ServiceClock& clock = ServiceClock::Get();
    if (!state.ready || script.failDisplay || _presenter->IsShowingFullScreen()) {
        // The message is picked before ready is cleared below, so a scripted failure of a loaded
        // ad reads "Display failed" and one without an ad "Ad not ready". Both carry the same
        // code.
        const AdErrorInfo error = state.ready ? AdErrorInfo{kAdNotReady, "Display failed", "display failed"}
                                              : AdErrorInfo{kAdNotReady, "Ad not ready", "not loaded"};
        // A scripted failure uses up the ad and a new load is needed. An ad refused because
        // another card is showing stays ready for a later try.
        if (script.failDisplay) state.ready = false;
        clock.Post(0, [this, format, unit, error] { EventsOf(format).OnAdDisplayFailedEvent.Invoke(unit, error, InfoFor(unit)); });
        return;
    }
    state.ready = false;  // a shown ad is used up
    clock.Post(0, [this, format, unit, script] {
        // Displayed is raised before the presenter starts the card, so it comes ahead of the
        // reward, click and hidden events of this show.
        EventsOf(format).OnAdDisplayedEvent.Invoke(unit, InfoFor(unit));
        _presenter->ShowFullScreen(format, script.showSeconds, [this, format, unit, script](bool watchedToEnd) {
            // The reward is raised before hidden, so a listener that acts on hidden already knows
            // whether it was earned. An early close passes false and grants nothing.
            if (format == AdFormat::Rewarded && watchedToEnd && script.grantReward) {
                Rewarded.OnAdReceivedRewardEvent.Invoke(unit, AdReward{"coins", 1}, InfoFor(unit));
            }
            EventsOf(format).OnAdHiddenEvent.Invoke(unit, InfoFor(unit));
        });
        if (script.click) {
            // Half of the shorter time puts the tap before either way of closing: with the
            // defaults of 5 and 1 seconds it comes at 0.5.
            ServiceClock::Get().Post(std::min(script.showSeconds, script.closeEarlyAfter) / 2,
                                     [this, format, unit] { EventsOf(format).OnAdClickedEvent.Invoke(unit, InfoFor(unit)); });
        }
        if (script.closeEarly) ServiceClock::Get().Post(script.closeEarlyAfter, [this] { _presenter->CloseEarly(); });
    });
}

}  // namespace platform
