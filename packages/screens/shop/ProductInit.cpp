/*
 * Runs one product cell: it shows the preview or the lock, and passes taps and purchases on to the
 * shelf and the ProductsContainer. The product must be set before Start, which finds the shelf,
 * container and child objects, copies the ids and draws the first state. Ownership and the
 * equipped mark are asked of the container each time and not kept here. SelectProduct is where a
 * choice takes effect: it saves the mark and fires the product's selection event.
 */
#include "packages/screens/shop/ProductInit.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "packages/screens/shop/ShelfClass.h"

namespace packages::screens {

void ProductInit::Start() {
    if (!_product) throw std::invalid_argument("Product not found");
    engine::SceneObject* parent = Object().Parent();
    _shelf = parent ? parent->GetComponent<ShelfClass>() : nullptr;
    if (!_shelf) throw std::invalid_argument("Can't find ShelfClass in parent object");
    _productsСontainer = ProductsContainer::Find();
    if (!_productsСontainer) throw std::invalid_argument("Can't find ProductsСontainer");
    _lockedSprite = Object().FindChild(LockedImageName);
    if (!_lockedSprite) throw std::invalid_argument("Can't find locked sprite");
    _productObject = Object().FindChild(ProductObjectName);
    if (!_productObject) throw std::invalid_argument("Can't find product 3D object");
    // The ids must be copied before DetermineStatus, which asks the container about the product by
    // these fields.
    _id = _product->Id();
    _groupId = _product->GroupId();
    _typeId = _product->TypeId();
    DetermineStatus();
}

void ProductInit::OnEnable() {
    BaseScreenController::OnEnable();
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClicked(); });
}

// This clears every click listener on the button, not just the one added by OnEnable. Without it,
// each further enable would add another and one tap would be handled several times.
void ProductInit::OnDisable() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.RemoveAllListeners();
}

void ProductInit::HighlightOn() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(HighlightTrigger);
}

// The purchase is saved first, because DetermineStatus reads it back to swap the lock for the
// preview; only then is the shelf asked to select the product.
void ProductInit::Buy() {
    if (!_productsСontainer) return;
    _productsСontainer->SetBoughtProduct(_groupId, _id, true);
    DetermineStatus();
    if (_shelf) _shelf->SelectProduct(_typeId, _id);
}

// Outline, container, preview animator and product are each optional here, so a cell without an
// outline still saves the choice and fires the event, though IsSelected then stays false.
void ProductInit::SelectProduct() {
    if (auto* outline = GetComponent<engine::ui::Outline>()) outline->SetEnabled(true);
    if (_productsСontainer) _productsСontainer->SetActiveProduct(_typeId, _id);
    if (_productObject) {
        if (auto* animator = _productObject->GetComponentInChildren<engine::Animator>()) animator->SetTrigger(SelectTrigger);
    }
    if (_product) _product->SelectedEvent.Invoke();
}

void ProductInit::DeselectProduct() {
    if (auto* outline = GetComponent<engine::ui::Outline>()) outline->SetEnabled(false);
}

bool ProductInit::IsSelected() const {
    const auto* outline = GetComponent<engine::ui::Outline>();
    return outline != nullptr && outline->Enabled();
}

void ProductInit::DetermineStatus() {
    if (!_productsСontainer) return;
    const bool owned = _productsСontainer->IsProductAvailable(_groupId, _id);
    if (_productObject) _productObject->SetActive(owned);
    if (_lockedSprite) _lockedSprite->SetActive(!owned);
    // An equipped product goes through the full SelectProduct, so each status refresh saves the
    // mark and fires the selection event again.
    if (_productsСontainer->IsProductActive(_typeId, _id)) SelectProduct();
}

void ProductInit::OnClicked() {
    if (!_productsСontainer || !_productsСontainer->IsProductAvailable(_groupId, _id)) return;
    if (_shelf) _shelf->SelectProduct(_typeId, _id);
}

}  // namespace packages::screens
