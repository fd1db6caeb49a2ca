/*
 * Draws one still locked product of the configured group, shows its model, and offers it to the
 * reward button beneath it through CurrentProduct and Container. OnEnable looks up the container
 * and the screen again on every enable, while Start makes the draw from that container, so the
 * lookup has to come first. When there is nothing to draw, the completed mark is shown and the
 * buying buttons are hidden.
 */
#include "packages/screens/native-shop/NativeShopProductPreView.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/native-shop/NativeShopDefaultButton.h"
#include "packages/screens/native-shop/NativeShopRewardButton.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop {

void NativeShopProductPreView::OnEnable() {
    _productsContainer = FindContainer(productContainerName);
    if (engine::SceneObject* screen = engine::Find(NativeShopComponent::ObjectName, true)) {
        _nativeShopComponent = screen->GetComponent<NativeShopComponent>();
    }
}

ProductsContainer* NativeShopProductPreView::Container() const { return _productsContainer.Get(); }

void NativeShopProductPreView::Start() { InitialTargetProduct(); }

void NativeShopProductPreView::InitialTargetProduct() {
    // One offer per visit, however often the segment is shown.
    if (_initialised) return;
    _initialised = true;
    // Without a container the list stays empty, which leads to the same completed mark as a
    // finished group.
    if (ProductsContainer* container = Container()) availableProducts = LockedOfGroup(*container, targetGroupId);
    GetRandomProduct();
    if (!currentProduct) {
        if (auto* mark = completedGroupMark.Get()) mark->SetActive(true);
        HideButtons();
        return;
    }
    SetUpProductModel();
}

void NativeShopProductPreView::GetRandomProduct() {
    // The size is passed as the upper bound, so the draw counts on Range excluding it: three
    // products must give 0, 1 or 2.
    currentProduct = availableProducts.empty()
                         ? nullptr
                         : availableProducts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(availableProducts.size())))];
}

// Dereferences currentProduct, so it may run only after the null check in InitialTargetProduct.
void NativeShopProductPreView::SetUpProductModel() {
    if (engine::SceneObject* spawn = spawnProductModelPoint.Get()) CopyModel(*currentProduct, *spawn, ModelScaleIncrease, ModelLift);
}

void NativeShopProductPreView::HideButtons() {
    if (auto* unlock = unlockProductButton.Get()) unlock->SetActive(false);
    for (int i = 0; i < Object().ChildCount(); ++i) {
        engine::SceneObject& child = Object().Child(i);
        if (child.GetComponent<NativeShopDefaultButton>() || child.GetComponent<NativeShopRewardButton>()) child.SetActive(false);
    }
}

}  // namespace packages::screens::nativeshop
