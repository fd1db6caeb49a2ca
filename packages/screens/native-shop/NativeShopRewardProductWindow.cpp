/*
 * Fills the pop-up with an offered product and the diamond button it came from, and closes it
 * again. InitialCurrentProductInfo stores both first, because the two steps after it read them:
 * one passes them to the get button, the other replaces the shown model. Closing ends in
 * DisableCurrentWindow, by way of the animation when there is an animator.
 */
#include "packages/screens/native-shop/NativeShopRewardProductWindow.h"

#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "packages/screens/native-shop/NativeShopDefaultButton.h"
#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/native-shop/NativeShopPopupGetButton.h"

namespace packages::screens::nativeshop {

void NativeShopRewardProductWindow::InitialCurrentProductInfo(std::shared_ptr<Product> product, NativeShopDefaultButton& button) {
    _currentProduct = std::move(product);
    _nativeShopDefaultButton = &button;
    UpdateUnlockProductButtonInfo();
    CreateProductModel();
}

void NativeShopRewardProductWindow::UpdateUnlockProductButtonInfo() {
    engine::SceneObject* unlock = unlockProductButton.Get();
    auto* get = unlock ? unlock->GetComponent<NativeShopPopupGetButton>() : nullptr;
    if (get != nullptr && _nativeShopDefaultButton) get->InitialProductInfo(_currentProduct, *_nativeShopDefaultButton);
}

void NativeShopRewardProductWindow::CreateProductModel() {
    // The old model goes at once, so that two models do not share the spawn point; clearing the
    // Ref keeps ProductModel null when no new one is made.
    if (engine::SceneObject* previous = _newProductModel.Get()) engine::DestroyImmediate(*previous);
    _newProductModel = nullptr;
    engine::SceneObject* spawn = productModelSpawn.Get();
    if (spawn != nullptr && _currentProduct) _newProductModel = CopyModel(*_currentProduct, *spawn, ModelScaleIncrease, ModelLift);
}

void NativeShopRewardProductWindow::Close() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetTrigger(CloseTrigger);
    } else {
        // Without an animator no animation end would disable the window, so it is done here
        // directly.
        DisableCurrentWindow();
    }
}

void NativeShopRewardProductWindow::DisableCurrentWindow() { Object().SetActive(false); }

}  // namespace packages::screens::nativeshop
