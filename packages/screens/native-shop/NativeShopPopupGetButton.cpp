/*
 * Gives the offered product in exchange for a rewarded video, or closes the offer without it.
 * InitialProductInfo has to supply the product before a press can do anything; GetProduct then
 * asks for the video, and its callback unlocks and selects the product, reports it, closes the
 * window and updates the shop button behind the offer. The no-thanks button only closes its
 * window.
 */
#include "packages/screens/native-shop/NativeShopPopupGetButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/native-shop/NativeShopDefaultButton.h"
#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/native-shop/NativeShopProductPreView.h"
#include "packages/screens/native-shop/NativeShopRewardProductWindow.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop {

namespace {

// An empty window reference, or an object without the window component, is ignored.
void CloseWindow(engine::SceneObject* window) {
    if (auto* w = window ? window->GetComponent<NativeShopRewardProductWindow>() : nullptr) w->Close();
}

}  // namespace

void NativeShopPopupGetButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) _click = button->onClick.Subscribe([this] { GetProduct(); });
}

void NativeShopPopupGetButton::InitialProductInfo(std::shared_ptr<Product> product, NativeShopDefaultButton& button) {
    _currentProduct = std::move(product);
    _nativeShopDefaultButton = &button;
}

void NativeShopPopupGetButton::GetProduct() {
    if (!_currentProduct) return;
    // The press is reported before the ads lookup, so it counts even when no video can be asked
    // for.
    if (auto* analytics = FindAnalytics()) analytics->UnlockClicked(std::to_string(_currentProduct->Id()), 0, "Reward");
    ads::IAdsManagerView* ads = FindAds();
    if (ads == nullptr) return;
    // The video may end after this button is gone, so the callback holds a reference and checks it
    // instead of capturing `this`.
    const engine::Ref<NativeShopPopupGetButton> self = Self<NativeShopPopupGetButton>();
    ads->ShowRewarded("", [self] {
        if (NativeShopPopupGetButton* button = self.Get()) button->GetProductCallback();
    });
}

void NativeShopPopupGetButton::GetProductCallback() {
    ProductsContainer* container = FindContainer(ProductsContainer::ObjectName);
    // A local copy keeps the product alive to the end, even if a listener of SelectedEvent sets
    // another offer.
    const std::shared_ptr<Product> product = _currentProduct;
    // A product that is already available stops here, so it is not selected or reported again.
    if (!product || container == nullptr || container->IsProductAvailable(product->GroupId(), product->Id())) return;
    // Bought is recorded by group, active by type. Both come before SelectedEvent, so its
    // listeners find the container up to date.
    container->SetBoughtProduct(product->GroupId(), product->Id(), true);
    container->SetActiveProduct(product->TypeId(), product->Id());
    product->SelectedEvent.Invoke();
    IBaseGameWrapper* state = FindGameState();
    // Level 1 is reported when the scene has no game state.
    if (auto* analytics = FindAnalytics()) analytics->NewItemApplied(state ? state->GetСurrentLevel() : 1, std::to_string(product->Id()));
    CloseWindow(nativeShopRewardWindow.Get());
    if (NativeShopDefaultButton* button = _nativeShopDefaultButton.Get()) {
        button->EnableCompletedMark();
        if (NativeShopProductPreView* preview = button->PreView()) preview->HideButtons();
    }
}

void NativeShopPopupNoThanksButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) _click = button->onClick.Subscribe([this] { CloseRewardWindow(); });
}

void NativeShopPopupNoThanksButton::CloseRewardWindow() { CloseWindow(nativeShopRewardWindow.Get()); }

}  // namespace packages::screens::nativeshop
