/*
 * Draws the best prize and carries out its handover when a case opens with it. Start fills the
 * list of locked products and picks one, which this object then keeps; the case state asks
 * ValidateCurrentProduct and then calls SetBoughtProduct, InvokeProductEvent and SetActiveProduct.
 * NativeShopRewardProductObject reads the same product to show a second copy of its model.
 */
#include "packages/screens/native-shop/NativeShopRewardProductTitle.h"

#include "engine/core/Random.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop {

ProductsContainer* NativeShopRewardProductTitle::Container() const { return _productsContainer.Get(); }

void NativeShopRewardProductTitle::Start() { InitialTargetProduct(); }

void NativeShopRewardProductTitle::InitialTargetProduct() {
    if (_initialised) return;
    _initialised = true;
    _productsContainer = FindContainer(productContainerName);
    // A missing container leaves the list empty, so the diamonds case is shown as if nothing were
    // locked.
    if (const ProductsContainer* container = Container()) availableProducts = LockedOfType(*container, targetTypeId);
    GetRandomProduct();
    if (!_currentProduct) {
        if (auto* crystals = crystalsCase.Get()) crystals->SetActive(true);
        return;
    }
    SetUpProductModel();
}

void NativeShopRewardProductTitle::GetRandomProduct() {
    // The draw needs Range to exclude its upper bound: with four products the index must run from
    // 0 to 3.
    _currentProduct = availableProducts.empty()
                          ? nullptr
                          : availableProducts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(availableProducts.size())))];
}

void NativeShopRewardProductTitle::SetUpProductModel() {
    if (engine::SceneObject* spawn = spawnProductModelPoint.Get()) CopyModel(*_currentProduct, *spawn, ModelScaleIncrease, ModelLift);
}

bool NativeShopRewardProductTitle::ValidateCurrentProduct() const {
    const ProductsContainer* container = Container();
    // Available here means already unlocked, hence the negation. Ask before SetBoughtProduct,
    // which ends the locked state.
    return _currentProduct && container != nullptr && !container->IsProductAvailable(_currentProduct->GroupId(), _currentProduct->Id());
}

void NativeShopRewardProductTitle::SetBoughtProduct() {
    if (ProductsContainer* container = Container(); container && _currentProduct) {
        container->SetBoughtProduct(_currentProduct->GroupId(), _currentProduct->Id(), true);
    }
}

void NativeShopRewardProductTitle::InvokeProductEvent() {
    if (_currentProduct) _currentProduct->SelectedEvent.Invoke();
}

void NativeShopRewardProductTitle::SetActiveProduct() {
    if (ProductsContainer* container = Container(); container && _currentProduct) container->SetActiveProduct(targetTypeId, _currentProduct->Id());
}

void NativeShopRewardProductObject::OnEnable() {
    NativeShopRewardProductTitle* prize = title.Get();
    // Returns early once a model exists, so enabling again does not stack copies; if the title has
    // not drawn yet, a later enable tries again.
    if (_model || prize == nullptr || !prize->CurrentProduct()) return;
    _model = CopyModel(*prize->CurrentProduct(), Object(), ModelScaleIncrease, ModelLift);
}

}  // namespace packages::screens::nativeshop
