/*
 * Opens one case and pays for it, either from a diamond table or with the best prize. An opening
 * settles the prize, hands it over, starts the animation and shows the result; the case counts as
 * received once UpdateProductState runs, at the end of the animation. The two prize counts live in
 * Preferences, so table positions are shared between cases, the free count being separate from the
 * rewarded one. The row is found on the parent object and hears of finished openings through
 * CaseOpened.
 */
#include "packages/screens/native-shop/NativeShopRewardProductState.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/native-shop/NativeShopRewardProductTitle.h"
#include "packages/screens/native-shop/NativeShopRewardProductsInfo.h"
#include "packages/screens/native-shop/NativeShopSounds.h"
#include "packages/screens/shop/CounterTables.h"
#include "packages/screens/shop/Product.h"

namespace packages::screens::nativeshop {

const int NativeShopRewardProductState::UpdateCasePositionTrigger = engine::Animator::StringToHash("UpdateCasePositionTrigger");
const int NativeShopRewardProductState::OpenCaseTrigger = engine::Animator::StringToHash("OpenCaseTrigger");

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

// The audio source sits on the parent, so sibling cases share it: the first to wake adds it when
// it is missing, and the others find it.
void NativeShopRewardProductState::Awake() {
    if (engine::SceneObject* parent = Object().Parent()) {
        _row = parent->GetComponent<NativeShopRewardProductsInfo>();
        auto* source = parent->GetComponent<engine::AudioSource>();
        _audio = source != nullptr ? source : &parent->AddComponent<engine::AudioSource>();
    }
}

void NativeShopRewardProductState::Start() {
    // A missing table is only logged; the amount methods then fall back to 0 diamonds, and the
    // case still opens.
    if (Table(diamondsToGetController1) == nullptr || Table(diamondsToGetController2) == nullptr) {
        engine::Log::Error("Native shop: case " + Object().Name() + " is missing its diamond tables \"" + diamondsToGetController1 +
                           "\" / \"" + diamondsToGetController2 + "\"");
    }
}

IDiamondsToGet* NativeShopRewardProductState::Table(const std::string& name) const {
    engine::SceneObject* object = name.empty() ? nullptr : engine::Find(name, true);
    return object ? object->GetComponent<IDiamondsToGet>() : nullptr;
}

int NativeShopRewardProductState::RewardedAmount() const {
    IDiamondsToGet* table = Table(diamondsToGetController2);
    // With a stored count of 3 this gives the amount for 3 and leaves the count alone, so
    // UpdateNumberReceivedCrystals2 pays the same amount unless another rewarded opening comes
    // between.
    return table ? table->DiamondsToGet(engine::Preferences::GetInt(TotalPrizesReceived2, 0)) : 0;
}

void NativeShopRewardProductState::UpdateNumberReceivedCrystals() {
    const int n = engine::Preferences::GetInt(TotalPrizesReceived, 0);
    IDiamondsToGet* table = Table(diamondsToGetController1);
    _diamondNumberToGet = table ? table->DiamondsToGet(n) : 0;
    // The count is read before it advances: the first free opening is paid for 0 and stores 1. It
    // moves on even when the table is missing.
    engine::Preferences::SetInt(TotalPrizesReceived, n + 1);
}

void NativeShopRewardProductState::UpdateNumberReceivedCrystals2() {
    const int m = engine::Preferences::GetInt(TotalPrizesReceived2, 0);
    IDiamondsToGet* table = Table(diamondsToGetController2);
    _diamondNumberToGet = table ? table->DiamondsToGet(m) : 0;
    engine::Preferences::SetInt(TotalPrizesReceived2, m + 1);
}

void NativeShopRewardProductState::UpdateNumberReceivedCrystals3() {
    // No table is read, yet the rewarded count still advances, so a fixed prize uses up one
    // position: paid at count 4, it leaves 5 for the next table payment.
    _diamondNumberToGet = fixedRewardCrystals;
    engine::Preferences::SetInt(TotalPrizesReceived2, engine::Preferences::GetInt(TotalPrizesReceived2, 0) + 1);
}

void NativeShopRewardProductState::GiveOutCrystals() { GiveDiamonds(_diamondNumberToGet); }

void NativeShopRewardProductState::FreeOpenCase() {
    if (productReceived) return;
    // productReceived turns true only in UpdateProductState, so during the animation the guard
    // above does not stop another free opening; disabling the free buttons before anything is paid
    // covers that time.
    if (auto* row = Row()) row->DisableFreeButtons();
    // The amount has to be set before GiveOutCrystals pays it, before the crystals image appears,
    // since the amount text reads it once in Start, and before the report below.
    UpdateNumberReceivedCrystals();
    GiveOutCrystals();
    StartOpenCaseAnimation();
    EnableCrystalsImage();
    CreateStarsParticleEffect();
    if (auto* analytics = FindAnalytics()) analytics->UnlockClicked(std::to_string(_diamondNumberToGet), 0, "free");
    if (auto* row = Row()) row->UpdateReceivedProducts();
    // Comes last, as this call can come from that button's own click.
    if (auto* free = freeButton.Get()) engine::Destroy(*free);
}

void NativeShopRewardProductState::OpenRewardedCase() {
    UpdateNumberReceivedCrystals2();
    GiveOutCrystals();
    StartOpenCaseAnimation();
    EnableCrystalsImage();
    RemoveRewardButton();
    CreateStarsParticleEffect();
    if (auto* row = Row()) row->UpdateReceivedProducts();
}

void NativeShopRewardProductState::OpenBestPrize() {
    NativeShopRewardProductTitle* title = Title();
    // Checked again because the product may have been unlocked since the draw; a true result also
    // guarantees the non-null product dereferenced below. Otherwise the fixed diamonds are paid.
    if (title != nullptr && title->ValidateCurrentProduct()) {
        StartOpenCaseAnimation();
        EnableBestPrizeIcon();
        const Product& product = *title->CurrentProduct();
        if (auto* analytics = FindAnalytics()) analytics->NewItemApplied(NativeShopComponent::StoredLevel() + 1, ProductName(product));
        BeginPurchaseEffects();
        title->SetBoughtProduct();
        title->InvokeProductEvent();
        title->SetActiveProduct();
    } else {
        UpdateNumberReceivedCrystals3();
        GiveOutCrystals();
        StartOpenCaseAnimation();
        EnableCrystalsImage();
    }
    RemoveRewardButton();
    CreateStarsParticleEffect();
    PlayProductSound();
}

void NativeShopRewardProductState::UpdateProductState() {
    productReceived = true;
    EnableCheckMark();
    if (auto* row = Row()) row->CaseOpened();
}

// With an animator, UpdateProductState comes later through the animation's end event; without one
// it has already run when this returns.
void NativeShopRewardProductState::StartOpenCaseAnimation() {
    engine::SceneObject* model = currentCaseModel.Get();
    auto* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr) {
        animator->SetTrigger(OpenCaseTrigger);
    } else {
        UpdateProductState();  // nothing to wait for: the case is open at once
    }
}

void NativeShopRewardProductState::UpdateProductPosition() {
    engine::SceneObject* model = currentCaseModel.Get();
    if (auto* animator = model ? model->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(UpdateCasePositionTrigger);
}

void NativeShopRewardProductState::EnableCrystalsImage() { Show(crystalsImage, true); }
void NativeShopRewardProductState::EnableBestPrizeIcon() { Show(bestPrizeIcon, true); }
void NativeShopRewardProductState::EnableCheckMark() { Show(checkMarkIcon, true); }
void NativeShopRewardProductState::EnableRewardButton() { Show(rewardButton, true); }

void NativeShopRewardProductState::CreateStarsParticleEffect() {
    // Shown again from the start: its own animation plays once each time it is shown.
    if (auto* stars = starsParticles.Get()) {
        stars->SetActive(false);
        stars->SetActive(true);
    }
}

void NativeShopRewardProductState::RemoveRewardButton() {
    if (auto* button = rewardButton.Get()) engine::Destroy(*button);
}

void NativeShopRewardProductState::DisableFreeButton() { Show(freeButton, false); }

void NativeShopRewardProductState::PlayProductSound() { PlayBoughtSound(_audio.Get()); }

}  // namespace packages::screens::nativeshop
