/*
 * Sells the product its preview currently offers, or sends the player to the pop-up when the
 * currency falls short. Awake finds the neighbours by their place in the hierarchy and connects
 * the click; Start then reads the configuration and the price, on which the button's state and
 * text depend. A press runs GetTargetProduct, which marks the product as bought, takes the price
 * and refreshes the whole row, because one purchase changes what the other buttons can afford.
 */
#include "packages/screens/native-shop/NativeShopDefaultButton.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/native-shop/NativeShopDefaultState.h"
#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/native-shop/NativeShopProductPreView.h"
#include "packages/screens/native-shop/NativeShopSounds.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop {

// The parent must carry the preview, the grandparent the row state, and the first child the cost
// text. Changing this nesting in the layout leaves the matching handle empty.
void NativeShopDefaultButton::Awake() {
    engine::SceneObject* preview = Object().Parent();
    engine::SceneObject* row = preview ? preview->Parent() : nullptr;
    if (row != nullptr) _nativeShopDefaultState = row->GetComponent<NativeShopDefaultState>();
    if (preview != nullptr) _nativeShopProductPreView = preview->GetComponent<NativeShopProductPreView>();
    _currentButton = GetComponent<engine::ui::Button>();
    if (Object().ChildCount() > 0) _currentCostText = Object().Child(0).GetComponent<engine::ui::Text>();
    if (auto* button = _currentButton.Get()) _click = button->onClick.Subscribe([this] { GetTargetProduct(); });
}

// A failed configuration is not fatal: PopUpEnabled then returns false and the button asks for the
// full price. The price must be read before the two setters, as it is 0 until then.
void NativeShopDefaultButton::Start() {
    try {
        _lunavexConfig = remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Native shop: no configuration, the pop-up stays off: ") + e.what());
    }
    _currentProductCost = GetProductCost();
    SetButtonStatus();
    SetCostText();
}

// Returns 0 when the preview or its container is missing. The button then looks affordable, but
// GetTargetProduct refuses the press for the same missing parts.
int NativeShopDefaultButton::GetProductCost() const {
    const NativeShopProductPreView* preview = PreView();
    const ProductsContainer* container = preview ? preview->Container() : nullptr;
    return container ? container->GetCost(preview->TargetGroupId()) : 0;
}

bool NativeShopDefaultButton::PopUpEnabled() const { return _lunavexConfig && _lunavexConfig->NativeShopPopUpEnabled() != 0; }

// With a price of 500 and a currency of 300 the button can be pressed only if the pop-up is
// enabled, since the press then leads there. A missing game state counts as a currency of 0.
void NativeShopDefaultButton::SetButtonStatus() {
    auto* button = _currentButton.Get();
    if (button == nullptr) return;
    IBaseGameWrapper* state = FindGameState();
    const int currency = state ? state->GetCurrencyAmount() : 0;
    button->interactable = PopUpEnabled() || currency >= _currentProductCost;
}

void NativeShopDefaultButton::SetCostText() {
    if (auto* text = _currentCostText.Get()) text->SetText(std::to_string(_currentProductCost));
}

void NativeShopDefaultButton::GetTargetProduct() {
    NativeShopProductPreView* preview = PreView();
    const std::shared_ptr<Product> product = preview ? preview->CurrentProduct() : nullptr;
    ProductsContainer* container = preview ? preview->Container() : nullptr;
    IBaseGameWrapper* state = FindGameState();
    if (!product || container == nullptr || state == nullptr) return;
    // The price shown is the price paid: fixed once for this press, checked against the currency now.
    const int price = _currentProductCost;
    analytics::AnalyticsManager* analytics = FindAnalytics();
    // A currency equal to the price is enough to buy. On the short path nothing is marked or
    // charged, whether or not the pop-up opens.
    if (state->GetCurrencyAmount() < price) {
        if (!PopUpEnabled()) return;
        if (analytics) analytics->NativeShopPopUpShown(state->GetСurrentLevel());
        if (NativeShopComponent* screen = preview->Screen()) screen->EnableNativeShopRewardWindow(product, *this);
        return;
    }
    container->SetBoughtProduct(product->GroupId(), product->Id(), true);
    container->SetActiveProduct(product->TypeId(), product->Id());
    // The counter on screen and the stored currency are separate, so both get the same negative
    // change.
    if (DynamicChangeableNumber* counter = FindGlobalDiamonds()) counter->SetDeltaNumber(0, 1, -price, false);
    state->SetCurrencyAmount(-price);
    EnableCompletedMark();
    BeginPurchaseEffects();
    // The row's frames go off before this button's own goes on; in the other order a frame listed
    // in the row would be switched off again.
    if (auto* row = _nativeShopDefaultState.Get()) row->DisableAllGreenFrames();
    EnableGreenFrame(true);
    if (analytics) {
        analytics->UnlockClicked(ProductName(*product), price, "crystal");
        analytics->NewItemApplied(NativeShopComponent::StoredLevel() + 1, ProductName(*product));
    }
    product->SelectedEvent.Invoke();
    // Must follow the charge. With 700 before and a price of 500, 200 remain, so another button at
    // 500 turns off unless the pop-up is enabled.
    if (auto* row = _nativeShopDefaultState.Get()) row->UpdateButtonStatus();
    preview->HideButtons();
}

void NativeShopDefaultButton::EnableCompletedMark() {
    if (auto* mark = completedMark.Get()) mark->SetActive(true);
}

void NativeShopDefaultButton::EnableGreenFrame(bool active) {
    if (auto* frame = greenFrame.Get()) frame->SetActive(active);
}

void NativeShopDefaultButton::PlayProductSound() {
    if (auto* row = _nativeShopDefaultState.Get()) PlayBoughtSound(row->Audio());
}

}  // namespace packages::screens::nativeshop
