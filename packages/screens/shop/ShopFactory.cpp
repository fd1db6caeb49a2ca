/*
 * Builds the shelf row by copying a shelf template and a cell template. BuildShop removes the
 * earlier shelves, then goes through the products group by group, opening a shelf when one is
 * needed and placing a cell for each product. CreateNewItem puts its cell on the newest shelf, so
 * CreateNewShelf has to come first. Both templates must be set before the build, otherwise the old
 * shelves go and no new ones are made.
 */
#include "packages/screens/shop/ShopFactory.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "packages/screens/shop/ProductInit.h"
#include "packages/screens/shop/ShelfCellPreview.h"
#include "packages/screens/shop/ShelfClass.h"

namespace packages::screens {
namespace {
// Children need the layer too, because the preview camera draws nothing outside it.
void SetLayerRecursively(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(object.Child(i), layer);
}
}  // namespace

void ShopFactory::BuildShop(const std::vector<std::string>& groups, const std::vector<std::shared_ptr<Product>>& products) {
    for (const engine::Ref<engine::SceneObject>& shelf : _shelfs) {
        if (shelf) engine::World::Require().DestroyImmediate(*shelf);
    }
    _shelfs.clear();
    _products = products;
    if (!_shelfObject || !_productObject) return;
    for (const std::string& group : groups) {
        int onShelf = 0;
        int inGroup = 0;
        // The products are scanned once per group and keep their list order. A group of 25 gives
        // shelves of 9, 10 and 6 cells, and a group without products gets none.
        for (std::size_t i = 0; i < _products.size(); ++i) {
            if (!_products[i] || _products[i]->GroupId() != group) continue;
            // The first shelf of a group holds 9; a further one starts before the 10th, 20th ... cell.
            if (inGroup == 0 || (inGroup >= MaxitemOnOneScreen && inGroup % 10 == 9)) {
                CreateNewShelf();
                onShelf = 0;
            }
            // Passes the place in the whole list, not in the group, so products of different
            // groups get different preview stages.
            CreateNewItem(i, onShelf);
            ++onShelf;
            ++inGroup;
        }
    }
}

engine::SceneObject* ShopFactory::CreateNewShelf() {
    engine::SceneObject* parent = _shelfObject->Parent();
    engine::SceneObject& shelf = engine::Instantiate(*_shelfObject, parent);
    // Taken before the shelf is added, so the first shelf is number 0, and number 2 stands 1640 to
    // the right of the template.
    const int number = static_cast<int>(_shelfs.size());
    shelf.SetName("Shelf" + std::to_string(number));
    if (auto* rect = shelf.GetComponent<engine::ui::RectTransform>()) {
        const auto* source = _shelfObject->GetComponent<engine::ui::RectTransform>();
        const engine::Vec2 origin = source ? source->anchoredPosition : engine::Vec2{};
        rect->anchoredPosition = {origin.x + WidthOfOneShelf * static_cast<float>(number), origin.y};
    }
    // The very first shelf refreshes itself shortly after it is enabled; a further group's first
    // shelf does not count as first here.
    if (auto* shelfClass = shelf.GetComponent<ShelfClass>()) shelfClass->_firstShelf = number == 0;
    shelf.SetActive(true);
    _shelfs.emplace_back(&shelf);
    if (number > 0 && parent != nullptr) {
        // The content widens with each added shelf so that the scroll can reach it: three shelves
        // give a right offset of 1640.
        if (auto* content = parent->GetComponent<engine::ui::RectTransform>()) SetRight(*content, static_cast<float>(number) * WidthOfOneShelf);
    }
    return &shelf;
}

void ShopFactory::CreateNewItem(std::size_t productIndex, int indexOnShelf) {
    engine::SceneObject& shelf = *_shelfs.back();
    engine::SceneObject& cell = engine::Instantiate(*_productObject, &shelf);
    const std::shared_ptr<Product>& product = _products[productIndex];
    cell.SetName("Product-" + std::to_string(productIndex));
    if (auto* rect = cell.GetComponent<engine::ui::RectTransform>()) {
        // With 3 columns, index 4 is column 1, row 1, which the default step and start put at (0,
        // 0).
        const int column = indexOnShelf % columns;
        const int row = indexOnShelf / columns;
        rect->anchoredPosition = {firstCell.x + cellStep.x * static_cast<float>(column), firstCell.y + cellStep.y * static_cast<float>(row)};
    }
    if (auto* init = cell.GetComponent<ProductInit>()) init->_product = product;
    engine::SceneObject* holder = cell.FindChild(ProductInit::ProductObjectName);
    const engine::Template* model = product->Object3D();
    if (holder != nullptr && model != nullptr) {
        engine::SceneObject& copy = engine::Instantiate(*model);
        // The pose has to be set before SetModel, which reads it from the copy and carries it over
        // to the stage.
        copy.SetLocalPosition(product->Object3DPosition());
        copy.SetLocalEulerAngles(product->Object3DRotation());
        copy.SetLocalScale(product->Object3DScale());
        SetLayerRecursively(copy, PreviewLayer);
        if (auto* preview = holder->GetComponent<ShelfCellPreview>()) preview->SetModel(copy, static_cast<int>(productIndex));
    }
    cell.SetActive(true);
}

// Moves just the right edge; the left, bottom and top offsets keep their values.
void ShopFactory::SetRight(engine::ui::RectTransform& rect, float right) {
    rect.SetOffsets(rect.OffsetMin(), {right, rect.OffsetMax().y});
}

}  // namespace packages::screens
