/*
 * Reports the pop-up as shown, wires its buttons and turns presses into analytics events and, for
 * the rate button, a store request. That request goes to a StoreRequestRunner together with the
 * store object and the game wrapper. Both buttons end in the same _notNowClicked callback, which
 * closes the pop-up.
 */
#include "packages/screens/settings/RateUsScreen.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/settings/StoreRequestRunner.h"

namespace packages::screens {

void RateUsScreen::Start() {
    if (engine::SceneObject* object = engine::Find(analytics::AnalyticsManager::ObjectName)) {
        _analytics = object->GetComponent<analytics::AnalyticsManager>();
    }
    // The score must be set before Start, or 0 is reported.
    if (auto* analytics = _analytics.Get()) analytics->RateUsShown(Level(), _score);
    _store = StoreFactory::CreateStore(_appstoreID);
    // The buttons sit on the pop-up's panel, one level down.
    _rateUsButon = GetElement("Button_RateUs", true).GetComponent<engine::ui::Button>();
    _notNowButton = GetElement("Button_NotNow", true).GetComponent<engine::ui::Button>();
    // A callback given earlier through SetNotNowEvent is kept; this default is for when there is
    // none.
    if (!_notNowClicked) {
        const engine::Ref<LunaVexScreensManager> manager = ScenManager();
        _notNowClicked = [manager] {
            if (auto* screens = manager.Get()) screens->HideRateUsScreen();
        };
    }
    if (auto* button = _rateUsButon.Get()) button->onClick.AddListener([this] { RateUsClicked(); });
    if (auto* button = _notNowButton.Get()) button->onClick.AddListener([this] { NotNowClicked(); });
}

int RateUsScreen::Level() {
    IBaseGameWrapper* wrapper = BaseWrapper();
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

void RateUsScreen::RateUsClicked() {
#ifndef NDEBUG
    engine::Log::Info("RateUsClicked()");
#endif
    if (auto* analytics = _analytics.Get()) analytics->RateUsYes(Level());
    // The pop-up hides right after; the request runs where no hide stops it.
    StoreRequestRunner* runner = nullptr;
    if (auto* manager = ScenManager()) runner = manager->GetComponent<StoreRequestRunner>();
    // Falls back to a runner on this object, then adds one, so Open has a runner to call.
    if (runner == nullptr) runner = GetComponent<StoreRequestRunner>();
    if (runner == nullptr) runner = &Object().AddComponent<StoreRequestRunner>();
    runner->Open(_store ? std::move(_store) : StoreFactory::CreateStore(_appstoreID), _baseWrapper);
    // The old store was moved into the runner, so the next press needs a new one.
    _store = StoreFactory::CreateStore(_appstoreID);
    if (_notNowClicked) _notNowClicked();
}

void RateUsScreen::NotNowClicked() {
    if (_notNowClicked) _notNowClicked();
    if (auto* analytics = _analytics.Get()) analytics->RateUsNo(Level());
}

}  // namespace packages::screens
