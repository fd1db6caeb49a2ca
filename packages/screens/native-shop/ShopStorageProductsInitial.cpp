/*
 * Fills the storage grid with one cell per product of the target type and handles choosing one.
 * The grid hands each cell its product and a reference back to itself; the cell reads ownership
 * and the equipped mark through the grid's container whenever it redraws. A click goes from the
 * choose button to its cell, which marks the product, rebuilds the hero preview and has the whole
 * grid redraw. No cell stores its own state, so a redraw is enough to pick up a changed mark.
 */
#include "packages/screens/native-shop/ShopStorageProductsInitial.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/native-shop/ShopStorageCharacterView.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop::shopstorage {

void ShopStorageProductsInitial::OnEnable() { UpdateContentStatus(); }

void ShopStorageProductsInitial::UpdateContentStatus() { InitialProducts(); }

void ShopStorageProductsInitial::InitialProducts() {
    // The old copy goes first, together with the list of its cells. If a template, the panel or
    // the container is missing, the grid therefore ends up empty and not out of date.
    if (engine::SceneObject* previous = _newContentView.Get()) engine::DestroyImmediate(*previous);
    _newContentView = nullptr;
    _productsView.clear();
    _productsContainer = FindContainer(productContainerName);
    engine::SceneObject* panel = scrollPanel.Get();
    engine::SceneObject* content = contentView.Get();
    engine::SceneObject* cell = productView.Get();
    ProductsContainer* container = Container();
    if (panel == nullptr || content == nullptr || cell == nullptr || container == nullptr) return;
    engine::SceneObject& copy = engine::Instantiate(*content, panel);
    // Copies are switched on explicitly, so the templates themselves can stay hidden.
    copy.SetActive(true);
    for (const auto& product : container->Products()) {
        if (!product || product->TypeId() != targetTypeId) continue;
        engine::SceneObject& view = engine::Instantiate(*cell, &copy);
        view.SetActive(true);
        if (auto* model = view.GetComponent<ShopStorageProductModel>()) {
            // The product has to be set before the cell's Start, which draws the cell and would
            // return early without one.
            model->SetProduct(product, *this);
            // Listed cells are the ones later redraws reach; a view without the cell component is
            // shown but not tracked.
            _productsView.emplace_back(model);
        }
    }
    if (auto* rect = content->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {OptimalRectPositionX, 0};
    _newContentView = copy;
    UpdateScrollContent(copy);
}

// Points the scroll area at the new copy, since the content it held before was destroyed with the
// old grid.
void ShopStorageProductsInitial::UpdateScrollContent(engine::SceneObject& content) {
    engine::SceneObject* panel = scrollPanel.Get();
    auto* scroll = panel ? panel->GetComponent<engine::ui::ScrollRect>() : nullptr;
    if (scroll != nullptr) scroll->content = content.GetComponent<engine::ui::RectTransform>();
}

void ShopStorageProductsInitial::InitialAllProductsViewStatus() {
    for (const auto& view : _productsView) {
        if (auto* v = view.Get()) v->InitialProductViewStatus();
    }
}

void ShopStorageProductModel::SetProduct(std::shared_ptr<Product> product, ShopStorageProductsInitial& grid) {
    _currentProductInfo = std::move(product);
    _shopStorageProductsInitial = &grid;
}

void ShopStorageProductModel::Start() { InitialProductViewStatus(); }

// Redraws the cell from the container's marks and can be called repeatedly. Ownership is looked up
// by group id, the equipped mark by type id, so the two must not be swapped.
void ShopStorageProductModel::InitialProductViewStatus() {
    ShopStorageProductsInitial* grid = _shopStorageProductsInitial.Get();
    const ProductsContainer* container = grid ? grid->Container() : nullptr;
    if (!_currentProductInfo || container == nullptr) return;
    const Product& product = *_currentProductInfo;
    if (!container->IsProductAvailable(product.GroupId(), product.Id())) {
        SetClosedProductView();
        return;
    }
    // The owned look comes first because the equipped look only adds to it: in the other order the
    // owned colour would overwrite the equipped one.
    SetAvailableProductView();
    if (container->IsProductActive(product.TypeId(), product.Id())) {
        SetActiveProductView();
    } else if (auto* icon = activeProductIcon.Get()) {
        // Needed when another product has been equipped: the cell that had the mark must lose its
        // icon.
        icon->SetActive(false);
    }
}

// Colours the image on the cell's first child, so the order of children in the cell template
// matters. Without a child or an image nothing changes.
void ShopStorageProductModel::SetPicture(engine::Color colour) {
    if (Object().ChildCount() == 0) return;
    if (auto* image = Object().Child(0).GetComponent<engine::ui::Image>()) image->color = colour;
}

void ShopStorageProductModel::SetClosedProductView() {
    SetPicture(closedProductColour);
    if (auto* icon = closedProductIcon.Get()) icon->SetActive(true);
    if (auto* icon = activeProductIcon.Get()) icon->SetActive(false);
    EnableChooseProductButton(false);
}

void ShopStorageProductModel::SetAvailableProductView() {
    SetPicture(availableProductColour);
    if (auto* icon = closedProductIcon.Get()) icon->SetActive(false);
    SetProductModel();
    EnableChooseProductButton(true);
}

void ShopStorageProductModel::SetActiveProductView() {
    SetPicture(activeProductColour);
    if (auto* icon = activeProductIcon.Get()) icon->SetActive(true);
}

void ShopStorageProductModel::EnableChooseProductButton(bool active) {
    if (auto* button = chooseProductButton.Get()) button->SetActive(active);
}

// Cells for locked products get no model until a redraw finds them owned. If the spawn point is
// missing, the reference stays empty and the next redraw tries again.
void ShopStorageProductModel::SetProductModel() {
    // One model per cell, made the first time the product shows as owned.
    if (_model || !_currentProductInfo) return;
    if (engine::SceneObject* spawn = modelSpawnPoint.Get()) {
        _model = CopyModel(*_currentProductInfo, *spawn, StorageModelScaleIncrease, ModelLift);
    }
}

void ShopStorageProductModel::InvokeProductEvent() {
    if (_currentProductInfo) _currentProductInfo->SelectedEvent.Invoke();
}

void ShopStorageProductModel::SetActiveProduct() {
    ShopStorageProductsInitial* grid = _shopStorageProductsInitial.Get();
    if (ProductsContainer* container = grid ? grid->Container() : nullptr; container && _currentProductInfo) {
        container->SetActiveProduct(_currentProductInfo->TypeId(), _currentProductInfo->Id());
    }
}

// Looks the preview up by object name at each call, so the grid keeps no link to it and works when
// it is absent.
void ShopStorageProductModel::UpdateCharacterView() {
    engine::SceneObject* object = engine::Find(ShopStorageCharacterView::ObjectName, true);
    if (auto* view = object ? object->GetComponent<ShopStorageCharacterView>() : nullptr) view->UpdateCharacterModel();
}

void ShopStorageProductModel::InitialAllProductsViewStatus() {
    if (auto* grid = _shopStorageProductsInitial.Get()) grid->InitialAllProductsViewStatus();
}

void ShopStorageProductChoose::Awake() {
    // The cell is two levels up: the button sits in the cell's button holder.
    engine::SceneObject* holder = Object().Parent();
    engine::SceneObject* cell = holder ? holder->Parent() : nullptr;
    if (cell != nullptr) _shopStorageProductModel = cell->GetComponent<ShopStorageProductModel>();
    // The callback captures this component, so the subscription is held as a member beside it.
    if (auto* button = GetComponent<engine::ui::Button>()) _click = button->onClick.Subscribe([this] { ChooseCurrentProductCallback(); });
}

// The equipped mark must be set before the preview is rebuilt, because the preview reads it to
// pick the blade. The grid is redrawn after that, so the cell equipped before drops its icon.
// Listeners of the product's event run ahead of all this and still find the old mark.
void ShopStorageProductChoose::ChooseCurrentProductCallback() {
    ShopStorageProductModel* cell = _shopStorageProductModel.Get();
    if (cell == nullptr) return;
    cell->InvokeProductEvent();
    cell->SetActiveProduct();
    cell->UpdateCharacterView();
    cell->InitialProductViewStatus();
    cell->InitialAllProductsViewStatus();
}

void ShopStorageButtonSettings::OnEnable() {
    // With the default target of 12, a stored level of 10 gives 11 and hides the object, while 11
    // gives 12 and leaves it as it is.
    if (NativeShopComponent::StoredLevel() + 1 < targetLevel) Object().SetActive(false);
}

}  // namespace packages::screens::nativeshop::shopstorage
