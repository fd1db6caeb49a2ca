/*
 * Runs the continue offer: Start finds the services by object name and wires the button,
 * ContinueClicked asks for a rewarded ad, and Revive is the callback that puts the hero back. The
 * services are held as references that may be empty, so each use checks them first.
 */
#include "game/hero/ReturnButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/hero/Control.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/RewardedOnce.h"

namespace game::level {

void ReturnButton::Start() {
    if (engine::SceneObject* analytics = engine::Find("AnalyticsManager")) {
        _analyticsManager = analytics->GetComponent<packages::analytics::AnalyticsManager>();
    }
    if (engine::SceneObject* ads = engine::Find("AdsManager")) {
        // The view is an interface, while the reference holds a Component, so it is cast here and
        // cast back in ContinueClicked.
        if (auto* view = ads->GetComponent<packages::ads::IAdsManagerView>()) _adsManager = dynamic_cast<engine::Component*>(view);
    }
    if (engine::SceneObject* screens = engine::Find(packages::screens::LunaVexScreensManager::ObjectName, true)) {
        _screensManager = screens->GetComponent<packages::screens::LunaVexScreensManager>();
    }
    engine::SceneObject* active = Object().FindChild(ActiveButtonName);
    _button = active ? active->GetComponent<engine::ui::Button>() : nullptr;
    if (auto* button = _button.Get()) {
        button->onClick.AddListener([this] { ContinueClicked(); });
        button->interactable = true;
    } else {
        engine::Log::Error(engine::Cat("ReturnButton: no ", ActiveButtonName, " button under ", Object().Name()));
    }
}

void ReturnButton::ContinueClicked() {
    // OnEnable clears _asked, so showing the offer again accepts a new press.
    if (_asked) return;
    if (auto* analytics = _analyticsManager.Get()) analytics->CustomEvent("Button respawn Clicked", {});
    auto* ads = dynamic_cast<packages::ads::IAdsManagerView*>(_adsManager.Get());
    if (ads == nullptr) {
        engine::Log::Error("ReturnButton: no ads facade; no continue");
        return;
    }
    // The helper gets _asked by member pointer, which ties the guard above to the pending ad.
    packages::screens::ShowRewardedOnce(*ads, Placement, *this, &ReturnButton::_asked, &ReturnButton::Revive);
}

void ReturnButton::Revive() {
    auto* screens = _screensManager.Get();
    auto* wrapper = screens ? screens->GameWrapper() : nullptr;
    if (auto* analytics = _analyticsManager.Get()) {
        // The price is the wallet amount as text, or "0" when there is no screens manager or
        // wrapper.
        analytics->CustomEvent("Player Respawn", {"price", std::to_string(wrapper ? wrapper->GetCurrencyAmount() : 0)});
    }
    if (auto* control = Control::Instance.Get()) control->ReturnGame(false);
    if (screens != nullptr) screens->ShowGameScreen();
}

}  // namespace game::level
