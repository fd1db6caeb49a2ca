/*
 * Draws a random locked card from the current shelf and unlocks it, either for the shelf's price
 * or for free. Both ways go through Unlock, which lists the locked cards afresh, records the
 * purchase, starts the card's animation and sends the scroll view gliding to it. The paid way adds
 * the balance check, the charge and a delayed refresh around that call. CheckUnlockedProducts
 * decides whether the paid button may be pressed, from currentContent and the price held by the
 * tab bar, so both must be up to date before it runs.
 */
#include "packages/character-shop/UnlockRandomProduct.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/character-shop/ProductModelComponent.h"
#include "packages/character-shop/ShopSoundsComponent.h"
#include "packages/character-shop/SwitchShelfType.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::character_shop {

UnlockRandomProduct* UnlockRandomProduct::Find() {
    engine::SceneObject* object = engine::Find(ObjectName, true);
    return object ? object->GetComponent<UnlockRandomProduct>() : nullptr;
}

void UnlockRandomProduct::Start() {
    _gameDiamondsNumber = engine::FindWithTag("GlobalDiamonds", true);
    _analyticsManager = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    _shopSounds = ShopSoundsComponent::Find();
    CheckUnlockedProducts();
}

// Rebuilds the list from nothing, so cards of an earlier shelf never stay in it. With no current
// shelf it ends empty, which turns the paid button off and makes Unlock return null.
void UnlockRandomProduct::ListLocked() {
    _lockedProducts.clear();
    engine::SceneObject* shelf = currentContent.Get();
    if (!shelf) return;
    for (int i = 0; i < shelf->ChildCount(); ++i) {
        auto* card = shelf->Child(i).GetComponent<ProductModelComponent>();
        if (card && !card->ProductAvailable()) _lockedProducts.emplace_back(card);
    }
}

void UnlockRandomProduct::CheckUnlockedProducts() {
    ListLocked();
    const auto* shelves = engine::FindObjectOfType<SwitchShelfType>(true);
    screens::IBaseGameWrapper* wrapper = BaseWrapper();
    // The price as a number, never read back from its text.
    const int price = shelves ? shelves->CurrentCost() : 0;
    // All three must hold: a locked card, a wrapper to pay through, and enough currency. A balance
    // equal to the price is enough, so 500 buys at 500 and 499 does not.
    _buttonActive = !_lockedProducts.empty() && wrapper && wrapper->GetCurrencyAmount() >= price;
    ChangeButtonSkin(_buttonActive);
}

void UnlockRandomProduct::ResultUnlockedProducts() { CheckUnlockedProducts(); }

void UnlockRandomProduct::ChangeButtonSkin(bool active) {
    if (auto* image = GetComponent<engine::ui::Image>()) image->color = active ? activeColorButton : inactiveColorButton;
}

void UnlockRandomProduct::UnlockRandom() {
    if (!_buttonActive) return;
    // Cleared before anything else, so a second press finds the button off and cannot buy twice
    // while the first unlock is playing.
    _buttonActive = false;
    ChangeButtonSkin(false);
    const auto* shelves = engine::FindObjectOfType<SwitchShelfType>(true);
    const int price = shelves ? shelves->CurrentCost() : 0;
    screens::IBaseGameWrapper* wrapper = BaseWrapper();
    // Fixed as the action starts; short of it, nothing is bought or charged.
    if (!wrapper || wrapper->GetCurrencyAmount() < price) return;
    // The charge waits for a card: if Unlock returns null, the method ends with the balance and
    // the counter untouched.
    ProductModelComponent* card = Unlock(price, "crystal");
    if (!card) return;
    if (engine::SceneObject* counter = _gameDiamondsNumber.Get()) {
        if (auto* number = counter->GetComponent<screens::DynamicChangeableNumber>()) number->SetDeltaNumber(0, 1, -price, false);
    }
    // The price goes in negated, as it does to the counter above: a price of 500 is passed as
    // -500.
    wrapper->SetCurrencyAmount(-price);
    StartRoutine(SetActiveButton());
}

// Looks at neither _buttonActive nor the balance, so a reward still works while the paid button is
// greyed for lack of currency.
void UnlockRandomProduct::UnlockFreeRandom() { Unlock(0, "reward"); }

ProductModelComponent* UnlockRandomProduct::Unlock(int price, const char* payment) {
    // Listed again at the moment of the draw, since a card may have been unlocked after the last
    // check.
    ListLocked();
    if (_lockedProducts.empty()) return nullptr;
    if (ShopSoundsComponent* sounds = _shopSounds.Get()) sounds->BuyItemSound();
    // Relies on Range leaving out its upper bound for integers: with three locked cards the index
    // must be 0, 1 or 2.
    ProductModelComponent* card = _lockedProducts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_lockedProducts.size())))].Get();
    if (!card) return nullptr;
    screens::ProductsContainer* shop = screens::ProductsContainer::Find();
    // The report carries the container's price for the group even when the unlock was free; the
    // payment word tells the two cases apart.
    const int reportedPrice = shop ? shop->GetCost(card->ProductGroupId()) : 0;
    ShowParticlesEffects(card->Object());
    // Recorded before the animation begins, so the purchase does not wait for the animation to
    // end.
    if (shop) shop->SetBoughtProduct(card->ProductGroupId(), card->ProductId(), true);
    card->BeginUnlock();
    if (engine::SceneObject* scroll = engine::Find(SwitchShelfType::ScrollPanelName, true)) {
        if (auto* data = scroll->GetComponent<ScrollData>()) {
            data->targetProduct = card;
            data->CenterToItem(card->NormalizePosition());
        }
    }
    if (analytics::AnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->UnlockRandomClicked(card->ProductGroupId() + " - " + std::to_string(card->ProductId()), reportedPrice, payment);
    }
    (void)price;
    _newUnlockedProduct = card;
    return card;
}

void UnlockRandomProduct::ShowParticlesEffects(engine::SceneObject& card) {
    // A card that is still shaking gets no second effect, which would take a tilted angle as its
    // resting rotation. The effect removes itself when done, so a later call can add a new one.
    if (!card.GetComponent<ShakeEffect>()) card.AddComponent<ShakeEffect>();
}

// Holds the button off for two seconds after a purchase, then judges it again from the new balance
// and the cards still locked.
engine::Routine UnlockRandomProduct::SetActiveButton() {
    co_await engine::Seconds(2);
    CheckUnlockedProducts();
}

void ShakeEffect::Start() { StartRoutine(Shake(1, 1)); }

engine::Routine ShakeEffect::Shake(float duration, float magnitude) {
    const engine::Quat start = Object().LocalRotation();
    const engine::Vec3 euler = start.EulerAngles();
    float elapsed = 0;
    while (elapsed < duration) {
        // Each frame's angle is drawn afresh and replaces the last one, so the tilt does not build
        // up: at magnitude 1 it stays within 10.35 degrees either way.
        const float angle = engine::Random::Range(-MaxAngle, MaxAngle) * magnitude;
        Object().SetLocalEulerAngles({euler.x, euler.y, angle});
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    // Puts back the saved rotation, since the last random angle would otherwise remain on the
    // card.
    Object().SetLocalRotation(start);
    engine::Destroy(*this);
}

void ScrollData::CenterToItem(float position) {
    // Stops a glide still under way, or two routines would write different positions to the same
    // scroll view.
    if (_scrolling) StopRoutine(_scrolling);
    _scrolling = StartRoutine(ScrollTo(position));
}

// Moves in a straight line from the position at the start: from 0.2 to 0.8, t = 0.5 gives 0.5. The
// vertical position is read again at each step, so it is passed through unchanged.
engine::Routine ScrollData::ScrollTo(float position) {
    auto* scroll = GetComponent<engine::ui::ScrollRect>();
    if (!scroll) co_return;
    const float from = scroll->HorizontalNormalizedPosition();
    float t = 0;
    while (t < 1) {
        scroll->SetNormalizedPosition({from + (position - from) * t, scroll->VerticalNormalizedPosition()});
        co_await engine::NextFrame();
        // The factor 3 makes the glide last about a third of a second: at 60 frames a second t
        // grows by 0.05, so it takes about 20 steps.
        t += 3 * engine::Time::DeltaTime();
    }
    // The loop ends without drawing t = 1, so the exact target is set here.
    scroll->SetNormalizedPosition({position, scroll->VerticalNormalizedPosition()});
}

}  // namespace packages::character_shop
