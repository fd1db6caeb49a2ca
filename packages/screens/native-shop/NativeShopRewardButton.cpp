/*
 * Gives the previewed product to the player once a rewarded video has granted its reward. A click
 * runs GetTargetProduct, which reports the press and asks for the video; the reward comes back
 * through GetTargetProductCallback, which marks the product bought, makes it active and updates
 * marks, frames and buttons. The product is held by the preview object, so both steps read it from
 * there and stop when it is null.
 */
#include "packages/screens/native-shop/NativeShopRewardButton.h"

#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/native-shop/NativeShopDefaultState.h"
#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/native-shop/NativeShopProductPreView.h"
#include "packages/screens/native-shop/NativeShopSounds.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop {

// Relies on the layout's nesting: this button sits directly under the preview, and the preview
// directly under the row.
void NativeShopRewardButton::Awake() {
    engine::SceneObject* preview = Object().Parent();
    engine::SceneObject* row = preview ? preview->Parent() : nullptr;
    if (row != nullptr) _nativeShopDefaultState = row->GetComponent<NativeShopDefaultState>();
    if (preview != nullptr) _nativeShopProductPreView = preview->GetComponent<NativeShopProductPreView>();
    if (auto* button = GetComponent<engine::ui::Button>()) _click = button->onClick.Subscribe([this] { GetTargetProduct(); });
}

void NativeShopRewardButton::GetTargetProduct() {
    NativeShopProductPreView* preview = _nativeShopProductPreView.Get();
    if (preview == nullptr || !preview->CurrentProduct()) return;
    // Reported before the ads check, so a press counts even when no ads manager is found.
    if (auto* analytics = FindAnalytics()) analytics->UnlockClicked(ProductName(*preview->CurrentProduct()), 0, "reward");
    ads::IAdsManagerView* ads = Ads();
    if (ads == nullptr) return;
    // The callback may run after this button has been destroyed, so it captures a Ref and looks
    // the button up again instead of capturing this.
    const engine::Ref<NativeShopRewardButton> self = Self<NativeShopRewardButton>();
    ads->ShowRewarded(Placement, [self] {
        if (NativeShopRewardButton* button = self.Get()) button->GetTargetProductCallback();
    });
}

void NativeShopRewardButton::GetTargetProductCallback() {
    NativeShopProductPreView* preview = _nativeShopProductPreView.Get();
    ProductsContainer* container = preview ? preview->Container() : nullptr;
    const std::shared_ptr<Product> product = preview ? preview->CurrentProduct() : nullptr;
    // The same offer may have been bought for diamonds while the video played.
    if (!product || container == nullptr || container->IsProductAvailable(product->GroupId(), product->Id())) return;
    // The stored level is reported plus one: a stored 4 goes out as 5.
    if (auto* analytics = FindAnalytics()) analytics->NewItemApplied(NativeShopComponent::StoredLevel() + 1, ProductName(*product));
    container->SetBoughtProduct(preview->TargetGroupId(), product->Id(), true);
    container->SetActiveProduct(product->TypeId(), product->Id());
    if (auto* mark = completedMark.Get()) mark->SetActive(true);
    // The row's frames go off first; in the other order this button's own frame could be cleared
    // as well.
    if (auto* row = _nativeShopDefaultState.Get()) row->DisableAllGreenFrames();
    if (auto* frame = greenFrame.Get()) frame->SetActive(true);
    BeginPurchaseEffects();
    if (auto* row = _nativeShopDefaultState.Get()) PlayBoughtSound(row->Audio());
    product->SelectedEvent.Invoke();
    preview->HideButtons();
}

}  // namespace packages::screens::nativeshop
