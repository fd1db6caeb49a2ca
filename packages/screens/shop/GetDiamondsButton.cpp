/*
 * Grants diamonds for a watched ad, with the amount set by a shared count. StateRoutine keeps the
 * button, images and text colour in line with whether an ad is ready. A press asks for the ad, and
 * its callback, RewardedShown, pays out, records the click in ShopWrapper and works out the next
 * reward.
 */
#include "packages/screens/shop/GetDiamondsButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/shop/ShelfMark.h"
#include "packages/screens/shop/ShopWrapper.h"

namespace packages::screens {

void GetDiamondsButton::OnEnable() {
    BaseScreenController::OnEnable();
    engine::SceneObject* diamonds = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true);
    _gameDiamondsNumber = diamonds ? diamonds->GetComponent<DynamicChangeableNumber>() : nullptr;
    _buttonComponent = GetComponent<engine::ui::Button>();
    engine::SceneObject& text = GetElement(TextNumberName);
    _textNumber = text.GetComponent<engine::ui::Text>();
    _adsOffImage = &GetElement(AdsOffImageName);
    _adsOnImage = &GetElement(AdsOnImageName);
    if (_buttonComponent) _buttonComponent->onClick.AddListener([this] { GetDiamondsButtonClicked(); });
    // Comes last because UpdateState uses the references set above.
    StartRoutine(StateRoutine());
}

void GetDiamondsButton::Start() {
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    if (_diamondsToGetController) _diamondsToGet = _diamondsToGetController->GetInterface<IDiamondsToGet>();
    // Needs the table taken from the controller just above; without one the reward is 0.
    UpdateReward();
}

// Undoes OnEnable: otherwise each new enable would add another polling loop and another click
// listener.
void GetDiamondsButton::OnDisable() {
    StopAllRoutines();
    if (_buttonComponent) _buttonComponent->onClick.RemoveAllListeners();
}

void GetDiamondsButton::UpdateReward() {
    _clicksNumber = ShopWrapper::GetGetDiamondsButtonClicksNumber();
    // With a PrizeDiamondsController holding 10, 20 and 30, a count of 1 gives "+20" and a count
    // of 7 gives "+30".
    _diamondNumberToGet = _diamondsToGet ? _diamondsToGet->DiamondsToGet(_clicksNumber) : 0;
    if (_textNumber) _textNumber->SetText("+" + std::to_string(_diamondNumberToGet));
}

engine::Routine GetDiamondsButton::StateRoutine() {
    while (true) {
        UpdateState();
        co_await engine::Seconds(1);
    }
}

void GetDiamondsButton::UpdateState() {
    const packages::ads::IAdsManagerView* ads = ScenManager() ? ScenManager()->AdsManager() : nullptr;
    const bool ready = engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads && ads->RewardedIsLoaded();
    if (_buttonComponent) _buttonComponent->interactable = ready;
    if (_adsOnImage) _adsOnImage->SetActive(ready);
    if (_adsOffImage) _adsOffImage->SetActive(!ready);
    if (_textNumber) _textNumber->color = ready ? textNumberActive : textNumberNotActive;
}

void GetDiamondsButton::GetDiamondsButtonClicked() {
    // Blocks a second press at once; the next UpdateState pass sets the button again from the ad's
    // state.
    if (_buttonComponent) _buttonComponent->interactable = false;
    if (_analitics) _analitics->GetMoreCrystalsClicked();
    packages::ads::IAdsManagerView* ads = ScenManager() ? ScenManager()->AdsManager() : nullptr;
    if (ads == nullptr) return;
    // The button may be gone when the ad ends, so the callback holds a Ref and tests it.
    ads->ShowRewarded(RewardedPlacement, [self = Self<GetDiamondsButton>()] {
        if (self) self->RewardedShown();
    });
}

void GetDiamondsButton::RewardedShown() {
    if (_buttonComponent) _buttonComponent->interactable = true;
    // One copy serves the store, the counter and analytics, so they agree on the amount the label
    // showed; UpdateReward below replaces the member.
    const int reward = _diamondNumberToGet;
    if (IBaseGameWrapper* store = BaseWrapper()) store->SetCurrencyAmount(reward);
    if (_gameDiamondsNumber) _gameDiamondsNumber->SetDeltaNumber(0, 1, reward, false);
    if (_analitics) _analitics->MoreCrystalsReceived(reward);
    // The click must be recorded before UpdateReward reads the count, or the label would keep the
    // old step's reward.
    ShopWrapper::SetGetDiamondsButtonClicksNumber();
    UpdateReward();
    if (auto* marks = engine::FindObjectOfType<ShelfMark>(true)) marks->UpdateActiveShelf();
}

}  // namespace packages::screens
