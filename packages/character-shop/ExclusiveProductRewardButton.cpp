/*
 * Counts granted videos in a preference kept per product and unlocks the look once the count
 * reaches the goal. Start finds the card's model and builds the preference key, and a routine then
 * refreshes availability every second. A click asks for a video, and the ad callback adds to the
 * count, refreshes the text and, at the goal, unlocks through ExclusiveProductModel. The count
 * lives only in preferences, so it carries over between sessions.
 */
#include "packages/character-shop/ExclusiveProductRewardButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/character-shop/ExclusiveProductModel.h"
#include "packages/character-shop/ProductModelComponent.h"
#include "packages/character-shop/ShopSoundsComponent.h"

namespace packages::character_shop {

void ExclusiveProductRewardButton::Start() {
    if (engine::SceneObject* ads = engine::Find("AdsManager", true)) _adsManager = ads->GetInterface<ads::IAdsManagerView>();
    _analyticsManager = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    _shopSounds = ShopSoundsComponent::Find();
    _currentButton = GetComponent<engine::ui::Button>();
    // Climbs from the parent and stops at the nearest ancestor holding the model, so nested
    // objects between card and button do not matter.
    for (engine::SceneObject* o = Object().Parent(); o && !_exclusiveProductModel; o = o->Parent()) {
        _exclusiveProductModel = o->GetComponent<ExclusiveProductModel>();
    }
    // The field holds the bare prefix before this and the full key after it; the flag keeps a
    // second pass from appending the id twice.
    if (!_keyMade) {
        _getRewardProductExclusivePrefs = GetCurrentProductIdPrefs();
        _keyMade = true;
    }
    UpdateRewardTextCount();
    StartRoutine(UpdateState());
}

std::string ExclusiveProductRewardButton::GetCurrentProductIdPrefs() const {
    const ExclusiveProductModel* exclusive = _exclusiveProductModel.Get();
    const ProductModelComponent* card = exclusive ? exclusive->GetCurrentProduct() : nullptr;
    // ProductId() wins unless it is 0, then the productId field is used. An id of 7 turns the
    // default prefix into "ExclusiveSkinVideos7"; with no card the id is 0, so the model's OnStart
    // has to come before this.
    const int id = card ? (card->ProductId() != 0 ? card->ProductId() : card->productId) : 0;
    return _getRewardProductExclusivePrefs + std::to_string(id);
}

int ExclusiveProductRewardButton::RewardCount() const { return engine::Preferences::GetInt(_getRewardProductExclusivePrefs, 0); }

void ExclusiveProductRewardButton::UpdateRewardTextCount() {
    if (engine::ui::Text* text = rewardCountText.Get()) text->SetText(std::to_string(RewardCount()) + "/" + std::to_string(maxRewardCount));
}

void ExclusiveProductRewardButton::IncreaseRewardCount() { engine::Preferences::SetInt(_getRewardProductExclusivePrefs, RewardCount() + 1); }
void ExclusiveProductRewardButton::ResetRewardCount() { engine::Preferences::SetInt(_getRewardProductExclusivePrefs, 0); }

void ExclusiveProductRewardButton::Poll() {
    ads::IAdsManagerView* ads = _adsManager.Get();
    // The null check stands before RewardedIsLoaded(), so a missing ads manager simply counts as
    // unavailable.
    const bool available = engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads && ads->RewardedIsLoaded();
    if (engine::SceneObject* off = adsOffImage.Get()) off->SetActive(!available);
    if (engine::ui::Button* button = _currentButton.Get()) button->interactable = available;
}

engine::Routine ExclusiveProductRewardButton::UpdateState() {
    while (true) {
        Poll();
        co_await engine::Seconds(1);
    }
}

void ExclusiveProductRewardButton::ShowRewardVideo() {
    ads::IAdsManagerView* ads = _adsManager.Get();
    if (!ads) return;
    const ExclusiveProductModel* exclusive = _exclusiveProductModel.Get();
    const ProductModelComponent* card = exclusive ? exclusive->GetCurrentProduct() : nullptr;
    if (analytics::AnalyticsManager* analytics = _analyticsManager.Get(); analytics && card) {
        // Reports the number of the video being asked for, not of those granted: with 1 stored it
        // sends 2.
        analytics->GetExclusiveItemClicked(RewardCount() + 1, std::to_string(card->ProductId()));
    }
    // The video may end after the button is gone, so the callback holds a Ref and checks it
    // instead of using a bare this.
    const engine::Ref<ExclusiveProductRewardButton> self(this);
    ads->ShowRewarded(Placement, [self] {
        if (ExclusiveProductRewardButton* button = self.Get()) button->GetExclusiveProductCallback();
    });
}

void ExclusiveProductRewardButton::GetExclusiveProductCallback() {
    IncreaseRewardCount();
    // With a goal of 3 and 2 stored, the count becomes 3, the text shows 3/3 and the unlock below
    // runs.
    UpdateRewardTextCount();
    // A count stored above the goal (a goal lowered since) unlocks too.
    if (RewardCount() < maxRewardCount) return;
    ExclusiveProductModel* exclusive = _exclusiveProductModel.Get();
    // Leaving before the reset keeps the earned count when there is no model to unlock.
    if (!exclusive) return;
    exclusive->SetAvailableProduct();
    ResetRewardCount();
    const ProductModelComponent* card = exclusive->GetCurrentProduct();
    if (analytics::AnalyticsManager* analytics = _analyticsManager.Get(); analytics && card) {
        analytics->NewItemApplied(engine::Preferences::GetInt("Level", 0), std::to_string(card->ProductId()));
    }
    if (ShopSoundsComponent* sounds = _shopSounds.Get()) sounds->SwitchExclusiveItemSound();
}

}  // namespace packages::character_shop
