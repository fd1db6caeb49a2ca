/*
 * Pays diamonds for a rewarded video and shows on the button whether a video can be had. Enabling
 * the component finds its parts, subscribes to the click and starts a one-second poll; disabling
 * it undoes the last two. A click leads to the ad, whose callback pays the displayed amount, moves
 * the shared click number on and looks up the next amount. CheckerNetwork runs a similar poll for
 * a single picture, using the same availability test.
 */
#include "packages/character-shop/GetMoreDiamondsComponent.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/character-shop/UnlockRandomProduct.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/shop/CounterTables.h"
#include "packages/screens/shop/ShopWrapper.h"

namespace packages::character_shop {

namespace {

// Needs a network, an ads manager and a loaded video together; a null manager gives false.
bool RewardedAvailable(const ads::IAdsManagerView* ads) {
    return engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads && ads->RewardedIsLoaded();
}

engine::SceneObject* Child(engine::SceneObject& object, const char* name) { return object.FindDescendant(name); }

}  // namespace

void GetMoreDiamondsComponent::OnEnable() {
    BaseScreenController::OnEnable();
    // The references are looked up before the routine starts, since Poll works through them and
    // skips the empty ones.
    _gameDiamondsNumber = engine::FindWithTag("GlobalDiamonds", true);
    _buttonComponent = GetComponent<engine::ui::Button>();
    if (engine::SceneObject* text = Child(Object(), TextNumberName)) _textNumber = text->GetComponent<engine::ui::Text>();
    _adsOffImage = Child(Object(), AdsOffImageName);
    _adsOnImage = Child(Object(), AdsOnImageName);
    // The handler holds a bare this, so the subscription must not outlive the component; OnDisable
    // drops it.
    if (engine::ui::Button* button = _buttonComponent.Get()) _click = button->onClick.Subscribe([this] { GetDiamondsButtonClicked(); });
    _state = StartRoutine(UpdateState());
}

void GetMoreDiamondsComponent::OnDisable() {
    if (_state) StopRoutine(_state);
    // Clearing the handle keeps a second disable from stopping the same routine again.
    _state = {};
    _click.Reset();
}

void GetMoreDiamondsComponent::Start() {
    _analytics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    if (engine::SceneObject* table = diamondsToGetController.Get()) _diamondsToGet2 = table->GetInterface<screens::IDiamondsToGet2>();
    UpdateReward();
}

void GetMoreDiamondsComponent::UpdateReward() {
    screens::IDiamondsToGet2* table = _diamondsToGet2.Get();
    // Without a table the amount is 0 and the button reads "+0"; an entry of 50 would read "+50".
    diamondNumberToGet = table ? table->DiamondsToGet(screens::ShopWrapper::GetGetDiamondsButtonClicksNumber()) : 0;
    if (engine::ui::Text* text = _textNumber.Get()) text->SetText("+" + std::to_string(diamondNumberToGet));
}

void GetMoreDiamondsComponent::Poll() {
    // The manager is fetched on each poll, so one that appears later is picked up within about a
    // second.
    const screens::LunaVexScreensManager* manager = ScenManager();
    const bool available = RewardedAvailable(manager ? manager->AdsManager() : nullptr);
    if (engine::ui::Button* button = _buttonComponent.Get()) button->interactable = available;
    if (engine::SceneObject* on = _adsOnImage.Get()) on->SetActive(available);
    if (engine::SceneObject* off = _adsOffImage.Get()) off->SetActive(!available);
    if (engine::ui::Text* text = _textNumber.Get()) text->color = available ? textNumberActive : textNumberNotActive;
}

engine::Routine GetMoreDiamondsComponent::UpdateState() {
    while (true) {
        Poll();
        co_await engine::Seconds(1);
    }
}

void GetMoreDiamondsComponent::GetDiamondsButtonClicked() {
    screens::LunaVexScreensManager* manager = ScenManager();
    ads::IAdsManagerView* ads = manager ? manager->AdsManager() : nullptr;
    if (!ads) return;
    // Blocks a second click straight away instead of waiting for the next poll.
    if (engine::ui::Button* button = _buttonComponent.Get()) button->interactable = false;
    if (analytics::AnalyticsManager* analytics = _analytics.Get()) analytics->GetMoreCrystalsClicked();
    // The Ref lets the callback do nothing if the component is gone when the video ends.
    const engine::Ref<GetMoreDiamondsComponent> self(this);
    ads->ShowRewarded("", [self] {
        if (GetMoreDiamondsComponent* component = self.Get()) component->RewardedShown();
    });
}

void GetMoreDiamondsComponent::RewardedShown() {
    // Enabled without testing for another video; the next poll sets it by real availability.
    if (engine::ui::Button* button = _buttonComponent.Get()) button->interactable = true;
    // Taken once, so the wallet, the counter on screen and analytics all get the same amount,
    // whatever UpdateReward stores later.
    const int reward = diamondNumberToGet;
    if (screens::IBaseGameWrapper* wrapper = BaseWrapper()) wrapper->SetCurrencyAmount(reward);
    if (engine::SceneObject* counter = _gameDiamondsNumber.Get()) {
        if (auto* number = counter->GetComponent<screens::DynamicChangeableNumber>()) number->SetDeltaNumber(0, 1, reward, true);
    }
    if (analytics::AnalyticsManager* analytics = _analytics.Get()) analytics->MoreCrystalsReceived(reward);
    // Has to come before UpdateReward, which reads the click number to choose the next amount.
    screens::ShopWrapper::SetGetDiamondsButtonClicksNumber();
    UpdateReward();
    // Runs last, after the diamonds have been handed to the wrapper.
    if (UnlockRandomProduct* unlock = UnlockRandomProduct::Find()) unlock->CheckUnlockedProducts();
}

void CheckerNetwork::Start() {
    _buttonComponent = GetComponent<engine::ui::Button>();
    _adsOffImage = Object().FindDescendant(GetMoreDiamondsComponent::AdsOffImageName);
    _adsOnImage = Object().FindDescendant(GetMoreDiamondsComponent::AdsOnImageName);
    // This class is a plain Behaviour without a screens manager to ask, so it finds the ads
    // manager by object name.
    if (engine::SceneObject* ads = engine::Find("AdsManager", true)) _adsManager = ads->GetInterface<ads::IAdsManagerView>();
    StartRoutine(UpdateState());
}

engine::Routine CheckerNetwork::UpdateState() {
    while (true) {
        const bool available = RewardedAvailable(_adsManager.Get());
        if (engine::SceneObject* off = _adsOffImage.Get()) off->SetActive(!available);
        co_await engine::Seconds(1);
    }
}

}  // namespace packages::character_shop
