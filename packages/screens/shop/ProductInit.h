#pragma once
// One product cell of the shelf shop: its preview when owned, a lock when not; a tap on an owned cell
// equips it through its shelf.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/shop/Product.h"

namespace packages::screens {

class ProductsContainer;
class ShelfClass;

class ProductInit final : public BaseScreenController {
public:
    static constexpr const char* ProductObjectName = "3dObject";
    static constexpr const char* LockedImageName = "LockedSprite";
    static constexpr const char* ShopProductName = "Product";
    static constexpr const char* ShopGroupName = "Group";
    static constexpr const char* HighlightTrigger = "Highlight";
    static constexpr const char* SelectTrigger = "Select";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void HighlightOn();
    void Buy();
    void SelectProduct();
    void DeselectProduct();
    void DetermineStatus();
    void OnClicked();

    const std::shared_ptr<Product>& GetProduct() const { return _product; }
    int Id() const { return _id; }
    const std::string& GroupId() const { return _groupId; }
    const std::string& TypeId() const { return _typeId; }
    bool IsSelected() const;

    int _id = 0;
    std::string _groupId;
    std::string _typeId;
    engine::Ref<engine::SceneObject> _productObject;
    engine::Ref<engine::SceneObject> _lockedSprite;
    engine::Ref<ShelfClass> _shelf;
    engine::Ref<ProductsContainer> _productsСontainer;
    std::shared_ptr<Product> _product;  // set by authoring
};

}  // namespace packages::screens
