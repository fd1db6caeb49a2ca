#pragma once
// A product card of the character shop: it shows the product's preview once the product is owned,
// equips it when tapped, and runs the unlock animation whose events light it up, block touches and
// finally equip the newly unlocked product.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class AnimatorController;
class ParticleSystem;
}  // namespace engine

namespace packages::screens {
class Product;
class ProductsContainer;
}  // namespace packages::screens

namespace packages::character_shop {

class StoreCharacterPreView;
class ShopSoundsComponent;
class SwitchShelfType;

// The card's picture in each state.
struct CardLook {
    engine::Color color{1, 1, 1, 1};
};

// Where a product's model stands on a card: scale c × the preview scale and the preview offset scaled
// by c × s, pushed 40 back; c is 250 for whole skins and 200 for everything else.
struct CardPlacement {
    engine::Vec3 offset;
    engine::Vec3 scale;
};
CardPlacement PlaceOnCard(const std::string& typeId, engine::Vec3 previewPosition, engine::Vec3 previewScale);

class ProductModelComponent final : public engine::Behaviour {
public:
    static constexpr const char* CharacterBounceTrigger = "CharacterBounceTrigger";
    static constexpr const char* UnlockedProductTrigger = "UnlockedProductTrigger";
    static constexpr const char* BlockingStorePanelName = "BlockingStorePanel";

    int productId = 0;  // the card's product, by id in the catalogue
    bool exclusiveProduct = false;
    float normalizePosition = 0;
    CardLook lockedLook{{0.3f, 0.34f, 0.45f, 1}};
    CardLook productActiveSprite{{0.95f, 0.95f, 1, 1}};
    CardLook productSelectedSprite{{0.45f, 0.9f, 0.45f, 1}};

    int ProductId() const { return _productId; }
    const std::string& ProductGroupId() const { return _productGroupId; }
    const std::string& ProductTypeId() const { return _productTypeId; }
    float NormalizePosition() const { return normalizePosition; }
    bool ProductAvailable() const { return _productAvailable; }
    engine::SceneObject* CurrentObjectPreview() const { return currentObjectPreview.Get(); }
    bool UnlockInProgress() const { return _unlocking; }

    void OnDisable() override;

    void OnStart();
    void DetermineStatus();
    void SelectedProduct();
    void OnClick();
    void SetAvailableProduct();
    bool GetAvailableProduct() const { return _productAvailable; }
    void UpdateCharacterView();
    void UpdateButtonSkin(const CardLook& look);
    // The unlock animation: started by the unlock button, its events run the rest.
    void BeginUnlock();
    void ShowFinalParticlesEvent();
    void ShowParticlesEvent();
    void SendUpdateEvent();

    // The card animator: the opening pop, and the unlock with its three events.
    static std::shared_ptr<const engine::AnimatorController> CardAnimator();
    static void RegisterAnimationEvents();

    engine::Ref<engine::SceneObject> pointSpawn;
    engine::Ref<engine::SceneObject> currentObjectPreview;
    engine::Ref<engine::ParticleSystem> beginParticles;
    engine::Ref<engine::ParticleSystem> finalParticles;
    engine::Ref<StoreCharacterPreView> storeCharacterPreView;

private:
    void SetBlocking(bool blocking);
    void PlacePreview(const screens::Product& product);
    void MakeParticles();

    int _productId = 0;
    bool _productAvailable = false;
    bool _unlocking = false;
    std::string _productGroupId;
    std::string _productTypeId;
    std::shared_ptr<screens::Product> _product;
    engine::Ref<engine::SceneObject> _blockingStorePanel;
    engine::Ref<screens::ProductsContainer> _productsContainer;
    engine::Ref<ShopSoundsComponent> _shopSounds;
};

}  // namespace packages::character_shop
