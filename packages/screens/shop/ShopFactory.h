#pragma once
// Builds the shelf shop's shelves and cells from the catalogue: a shelf per price group (9 cells on
// the first, 10 on each further one), each cell with its product and a copy of its preview model.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ShelfCellPreview.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace packages::screens {

class ProductsContainer;

class ShopFactory final : public engine::Behaviour {
public:
    static constexpr int MaxitemOnOneScreen = 9;
    static constexpr float WidthOfOneShelf = 820;
    static constexpr int PreviewLayer = ShelfCellPreview::PreviewLayer;

    // Clears what an earlier build made and builds the shelves of `groups` from these products.
    void BuildShop(const std::vector<std::string>& groups, const std::vector<std::shared_ptr<Product>>& products);
    const std::vector<engine::Ref<engine::SceneObject>>& Shelves() const { return _shelfs; }

    engine::Ref<engine::ui::ScrollRect> _shopScrolRect;
    engine::Ref<ProductsContainer> _productsСontainer;
    std::vector<engine::Ref<engine::SceneObject>> _shelfs;
    std::vector<std::shared_ptr<Product>> _products;
    engine::Ref<engine::SceneObject> _shelfObject;    // shelf template
    engine::Ref<engine::SceneObject> _productObject;  // cell template
    int columns = 3;
    engine::Vec2 cellStep{290, -300};  // from one cell to the next in a row, and to the next row
    engine::Vec2 firstCell{-290, 300};

private:
    engine::SceneObject* CreateNewShelf();
    void CreateNewItem(std::size_t productIndex, int indexOnShelf);
    static void SetRight(engine::ui::RectTransform& rect, float right);
};

}  // namespace packages::screens
