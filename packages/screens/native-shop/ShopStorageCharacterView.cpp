/*
 * Rebuilds the hero preview from scratch on each enable and each request. The products container
 * tells which blade is equipped; that blade's model and a copy of the tagged hero are then made at
 * the same spawn point. The steps pass results through members, so their order matters, and each
 * one does nothing when what it needs is absent.
 */
#include "packages/screens/native-shop/ShopStorageCharacterView.h"

#include <cmath>

#include "engine/core/World.h"
#include "packages/screens/native-shop/ShopStorageProductsInitial.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop::shopstorage {

namespace {

// Changes everything beneath the object at any depth, but not the object itself.
void SetLayerBelow(engine::SceneObject& object, int layer) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        child.SetLayer(layer);
        SetLayerBelow(child, layer);
    }
}

}  // namespace

void ShopStorageCharacterView::OnEnable() { UpdateCharacterModel(); }

// The container must be found before the blades are listed, the active blade chosen before its
// model is made, and the hero copied before its layers are changed.
void ShopStorageCharacterView::UpdateCharacterModel() {
    if (engine::SceneObject* previous = _bladeModel.Get()) engine::DestroyImmediate(*previous);
    _bladeModel = nullptr;
    InstantiateCharacterModel();
    InitialProducts();
    _activeProduct = GetActiveBlade();
    InstantiateBladeModel();
    InstantiatePlayerSkin();
    ChangeCharacterModelLayout();
}

void ShopStorageCharacterView::InstantiateCharacterModel() {
    _productsContainer = FindContainer(ProductsContainer::ObjectName);
    _characterModel = characterModelTag.empty() ? nullptr : engine::FindWithTag(characterModelTag);
}

void ShopStorageCharacterView::InitialProducts() {
    _bladesProducts.clear();
    if (const ProductsContainer* container = _productsContainer.Get()) {
        for (const auto& product : container->Products()) {
            // Null entries are dropped here, which lets GetActiveBlade use each product without a
            // check.
            if (product && product->TypeId() == "blade-default") _bladesProducts.push_back(product);
        }
    }
}

// Gives the first blade marked active, or null when there is no container or no active blade; the
// preview then shows the hero without a blade.
std::shared_ptr<Product> ShopStorageCharacterView::GetActiveBlade() const {
    const ProductsContainer* container = _productsContainer.Get();
    if (container == nullptr) return nullptr;
    for (const auto& product : _bladesProducts) {
        if (container->IsProductActive(product->TypeId(), product->Id())) return product;
    }
    return nullptr;
}

void ShopStorageCharacterView::InstantiateBladeModel() {
    engine::SceneObject* spawn = characterModelSpawnPoint.Get();
    if (spawn == nullptr || !_activeProduct) return;
    engine::SceneObject* blade = CopyModel(*_activeProduct, *spawn, StorageModelScaleIncrease, {});
    if (blade == nullptr) return;
    _bladeModel = blade;
    // A model may already carry the placing component, in which case it is reused and not added
    // twice.
    auto* placing = blade->GetComponent<ShopStorageBladeTransform>();
    if (placing == nullptr) placing = &blade->AddComponent<ShopStorageBladeTransform>();
    placing->Place(*spawn);
}

void ShopStorageCharacterView::InstantiatePlayerSkin() {
    if (engine::SceneObject* previous = _newCharacterModel.Get()) engine::DestroyImmediate(*previous);
    _newCharacterModel = nullptr;
    engine::SceneObject* hero = _characterModel.Get();
    engine::SceneObject* spawn = characterModelSpawnPoint.Get();
    if (hero == nullptr || spawn == nullptr) return;
    // Scale and position are set after parenting because both are local to the spawn point.
    engine::SceneObject& copy = engine::Instantiate(*hero, spawn);
    copy.SetLocalScale({CharacterScale, CharacterScale, CharacterScale});
    copy.SetLocalPosition(CharacterPosition);
    _newCharacterModel = copy;
}

void ShopStorageCharacterView::ChangeCharacterModelLayout() {
    engine::SceneObject* copy = _newCharacterModel.Get();
    if (copy == nullptr) return;
    // The layer changes below the first two children; those children keep their own, and a copy
    // with fewer is handled by the min.
    for (int i = 0; i < std::min(2, copy->ChildCount()); ++i) SetLayerBelow(copy->Child(i), InterfaceLayer);
}

// Uses the model's "SpawnPoint" child to find how far to lift the blade. Without that marker, or
// without a parent, the blade stays where it was.
void ShopStorageBladeTransform::Place(engine::SceneObject& spawn) {
    spawnPoint = &spawn;
    engine::SceneObject& blade = Object();
    engine::SceneObject* marker = blade.FindChild("SpawnPoint");
    spawnPointChild = marker;
    if (marker == nullptr || blade.Parent() == nullptr) return;
    // Moved up beside the blade so that its local height is read in the parent's space, the same
    // space the blade is positioned in.
    marker->SetParent(blade.Parent(), true);
    _targetY = marker->LocalPosition().y;
    // A marker at y -40 puts the blade at y 40. The marker has then served its purpose and is
    // removed so it does not stay behind under the parent.
    blade.SetLocalPosition({0, std::abs(_targetY), 0});
    engine::DestroyImmediate(*marker);
}

}  // namespace packages::screens::nativeshop::shopstorage
