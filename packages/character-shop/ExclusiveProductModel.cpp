/*
 * Keeps an exclusive card's locked-state objects in step with the ownership its
 * ProductModelComponent reports. OnStart has to run first: until then the references are empty,
 * GetCurrentProduct gives null and the refresh changes nothing.
 */
#include "packages/character-shop/ExclusiveProductModel.h"

#include "engine/ui/Text.h"
#include "packages/character-shop/ProductModelComponent.h"

namespace packages::character_shop {

void ExclusiveProductModel::OnStart() {
    _productModel = GetComponent<ProductModelComponent>();
    _rewardButton = Object().FindDescendant(RewardButtonName);
    _lockedProductInfo = Object().FindDescendant(LockedTextName);
    CheckAvailableProduct();
}

void ExclusiveProductModel::CheckAvailableProduct() {
    const ProductModelComponent* card = _productModel.Get();
    // Without a card component this is false, so the video button and the note are hidden rather
    // than offered for nothing.
    const bool locked = card && !card->ProductAvailable();
    if (engine::SceneObject* button = _rewardButton.Get()) button->SetActive(locked);
    if (engine::SceneObject* info = _lockedProductInfo.Get()) info->SetActive(locked);
}

void ExclusiveProductModel::SetAvailableProduct() {
    if (ProductModelComponent* card = _productModel.Get()) card->SetAvailableProduct();
    // Ownership is read again after the change, so both objects follow what the card now reports.
    CheckAvailableProduct();
}

ProductModelComponent* ExclusiveProductModel::GetCurrentProduct() const { return _productModel.Get(); }

void ExclusiveProductModel::ChangeProductName(const std::string& text) {
    if (engine::ui::Text* name = exclusiveProductNameText.Get()) name->SetText(text);
}

}  // namespace packages::character_shop
