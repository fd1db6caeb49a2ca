/*
 * Runs the rewarded unlock button as the view of a presenter that keeps the cooldown. A click
 * shows the video and tells the presenter the click count; the video's callback raises that count
 * and asks UnlockRandomProduct for a free card. Update lets the presenter run the countdown while
 * the shelf has locked cards, and keeps the button off otherwise. Start must load the saved
 * cooldown start before it asks whether the button is ready.
 */
#include "packages/character-shop/UnlockRewardProductComponent.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/character-shop/UnlockRandomProduct.h"
#include "packages/character-shop/UnlockRewardProductPresenterImpl.h"

namespace packages::character_shop {

UnlockRewardProductComponent::UnlockRewardProductComponent()
    : _iUnlockRewardProductPresenter(std::make_unique<UnlockRewardProductPresenterImpl>(*this)) {}

// Written by hand because the presenter is held by unique_ptr and works on one view: the copy
// needs its own, bound to itself. The parts found at run time are not copied; Start looks them up
// again.
UnlockRewardProductComponent::UnlockRewardProductComponent(const UnlockRewardProductComponent& other)
    : engine::Behaviour(other),
      activeButtonText(other.activeButtonText),
      timerButtonText(other.timerButtonText),
      secondsToWait(other.secondsToWait),
      _iUnlockRewardProductPresenter(std::make_unique<UnlockRewardProductPresenterImpl>(*this)) {}

void UnlockRewardProductComponent::Start() {
    _unlockRewardProductButton = GetComponent<engine::ui::Button>();
    if (engine::SceneObject* ads = engine::Find("AdsManager", true)) _adsManager = ads->GetInterface<ads::IAdsManagerView>();
    _unlockRandomProduct = UnlockRandomProduct::Find();
    _lastProductOpenData = UnlockRewardProductPresenterImpl::ReadSavedStart();
    CheckReadyButton();
}

bool UnlockRewardProductComponent::NothingLocked() const {
    const UnlockRandomProduct* unlock = _unlockRandomProduct.Get();
    // A missing unlock component counts as an empty shelf, so the button rests instead of offering
    // a video with no card behind it.
    return !unlock || unlock->LockedProducts().empty();
}

void UnlockRewardProductComponent::Update() {
    const bool empty = NothingLocked();
    // Acts just when the state changes. When locked cards appear again, CheckReadyButton brings
    // back whatever the cooldown allows instead of simply enabling the button.
    if (empty != _restingEmpty) {
        _restingEmpty = empty;
        if (empty) {
            if (engine::ui::Button* button = _unlockRewardProductButton.Get()) button->interactable = false;
        } else {
            CheckReadyButton();
        }
    }
    // Skipped on an empty shelf, because OnUpdate would enable the button as soon as the cooldown
    // had run out.
    if (!empty) _iUnlockRewardProductPresenter->OnUpdate();
}

void UnlockRewardProductComponent::RewardButtonClick() {
    ads::IAdsManagerView* ads = _adsManager.Get();
    if (!ads || !ads->RewardedIsLoaded() || NothingLocked()) return;
    // The count this click belongs to is taken before the video can add to it.
    const int count = engine::Preferences::GetInt(NumberRewardClicksPrefs, 0);
    // The callback may come after this component is gone, so it holds a Ref and checks it instead
    // of capturing the raw pointer.
    const engine::Ref<UnlockRewardProductComponent> self(this);
    ads->ShowRewarded(Placement, [self] {
        if (UnlockRewardProductComponent* view = self.Get()) view->RewardButtonCallback();
    });
    _iUnlockRewardProductPresenter->OnRewardButtonClick(count);
}

void UnlockRewardProductComponent::RewardButtonCallback() {
    // Reads the stored count afresh, as the presenter sets it back to zero whenever it finds the
    // cooldown over.
    engine::Preferences::SetInt(NumberRewardClicksPrefs, engine::Preferences::GetInt(NumberRewardClicksPrefs, 0) + 1);
    if (UnlockRandomProduct* unlock = _unlockRandomProduct.Get()) unlock->UnlockFreeRandom();
}

// The two texts take opposite states, so the timer replaces the normal label.
void UnlockRewardProductComponent::EnableTextTimerButton(bool state) {
    if (engine::ui::Text* timer = timerButtonText.Get()) timer->Object().SetActive(state);
    if (engine::ui::Text* active = activeButtonText.Get()) active->Object().SetActive(!state);
}

void UnlockRewardProductComponent::CheckReadyButton() { _iUnlockRewardProductPresenter->OnCheckReadyButton(); }

bool UnlockRewardProductComponent::UnlockRewardButtonReady() { return _iUnlockRewardProductPresenter->OnUnlockRewardButtonReady(); }

}  // namespace packages::character_shop
