#pragma once
// The storage view's hero preview on "StorageCharacterPreview": a copy of the hero's tagged skin root
// holding a copy of the equipped blade, rebuilt whenever a product is chosen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop::shopstorage {

class ShopStorageCharacterView final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "StorageCharacterPreview";
    static constexpr float CharacterScale = 160.0f;
    static constexpr engine::Vec3 CharacterPosition{0, 155, 0};

    void OnEnable() override;
    void UpdateCharacterModel();

    engine::SceneObject* BladeModel() const { return _bladeModel.Get(); }
    engine::SceneObject* CharacterModel() const { return _newCharacterModel.Get(); }

    // Set by the layout.
    std::string characterModelTag = "PlayerSkin";
    engine::Ref<engine::SceneObject> characterModelSpawnPoint;

private:
    void InstantiateCharacterModel();
    void InitialProducts();
    std::shared_ptr<Product> GetActiveBlade() const;
    void InstantiateBladeModel();
    void InstantiatePlayerSkin();
    void ChangeCharacterModelLayout();

    engine::Ref<ProductsContainer> _productsContainer;
    engine::Ref<engine::SceneObject> _characterModel;
    ProductList _bladesProducts;
    std::shared_ptr<Product> _activeProduct;
    engine::Ref<engine::SceneObject> _bladeModel;
    engine::Ref<engine::SceneObject> _newCharacterModel;
};

// On a blade's preview model: stands the blade on its foot at the spawn point.
class ShopStorageBladeTransform final : public engine::Behaviour {
public:
    void Place(engine::SceneObject& spawn);

    engine::SceneObject* SpawnPoint() const { return spawnPoint.Get(); }

    engine::Ref<engine::SceneObject> spawnPoint;
    engine::Ref<engine::SceneObject> spawnPointChild;

private:
    float _targetY = 0;
};

}  // namespace packages::screens::nativeshop::shopstorage
