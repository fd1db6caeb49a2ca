/*
 * Finds the shop's scene objects by name, tag or type and builds on them to list locked products,
 * copy preview models, pay diamonds and replay the portal effect. Each lookup searches the scene
 * anew and keeps nothing between calls. A missing object or component gives a null pointer, which
 * callers have to check before use.
 */
#include "packages/screens/native-shop/NativeShopLookups.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/animation/Animator.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::nativeshop {

ProductsContainer* FindContainer(std::string_view objectName) {
    engine::SceneObject* object = engine::Find(objectName, true);
    return object ? object->GetComponent<ProductsContainer>() : nullptr;
}

ads::IAdsManagerView* FindAds() {
    engine::SceneObject* object = engine::Find("AdsManager");
    return object ? object->GetComponent<ads::IAdsManagerView>() : nullptr;
}

analytics::AnalyticsManager* FindAnalytics() {
    engine::SceneObject* object = engine::Find("AnalyticsManager");
    return object ? object->GetComponent<analytics::AnalyticsManager>() : nullptr;
}

DynamicChangeableNumber* FindGlobalDiamonds() {
    engine::SceneObject* object = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true);
    return object ? object->GetComponent<DynamicChangeableNumber>() : nullptr;
}

// The fallback search by type covers two cases: no "LevelManager" object, and one that carries no
// wrapper. Null comes back only when both searches fail.
IBaseGameWrapper* FindGameState() {
    // The screens keep the game state beside the level loader; a scene without them has the store alone.
    engine::SceneObject* object = engine::Find("LevelManager", true);
    auto* wrapper = object ? object->GetComponent<BaseGameWrapper>() : nullptr;
    return wrapper != nullptr ? wrapper : engine::FindObjectOfType<BaseGameWrapper>(true);
}

bool RewardedReady(const ads::IAdsManagerView* ads) {
    // A null `ads` counts as not ready, so the result of FindAds can be passed straight in; the
    // null test has to stay ahead of RewardedIsLoaded.
    return engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads != nullptr && ads->RewardedIsLoaded();
}

// Empty catalogue entries are skipped. With products 1, 2 and 3 in the group and 2 available, the
// list is 1, 3; it is empty when nothing is locked. The list shares ownership of its products.
ProductList LockedOfGroup(const ProductsContainer& container, std::string_view groupId) {
    ProductList locked;
    for (const auto& product : container.Products()) {
        if (product && product->GroupId() == groupId && !container.IsProductAvailable(groupId, product->Id())) {
            locked.push_back(product);
        }
    }
    return locked;
}

ProductList LockedOfType(const ProductsContainer& container, std::string_view typeId) {
    ProductList locked;
    for (const auto& product : container.Products()) {
        // Availability is asked by group and id together, so the group comes from each product
        // here, as products of one type may sit in different groups.
        if (product && product->TypeId() == typeId && !container.IsProductAvailable(product->GroupId(), product->Id())) {
            locked.push_back(product);
        }
    }
    return locked;
}

std::string ProductName(const Product& product) { return product.Object3DName(); }

namespace {

// Sets the layer on the object and, by recursion, on its children at every depth, as a model's
// parts can be separate objects.
void SetLayerTree(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerTree(object.Child(i), layer);
}

}  // namespace

engine::SceneObject* CopyModel(const Product& product, engine::SceneObject& spawn, float scaleIncrease, engine::Vec3 lift) {
    const engine::Template* model = product.Object3D();
    if (model == nullptr) {
        engine::Log::Error("Native shop: product " + std::to_string(product.Id()) + " has no preview model");
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*model, &spawn);
    const engine::Vec3 scale = product.Object3DScale();
    // The increase is added, not multiplied: a scale of (10, 20, 30) with 130 becomes (140, 150,
    // 160), so unequal axes draw closer in proportion.
    copy.SetLocalScale({scale.x + scaleIncrease, scale.y + scaleIncrease, scale.z + scaleIncrease});
    copy.SetLocalPosition(copy.LocalPosition() + product.Object3DPosition() + lift);
    // Models in the interface are drawn by the preview cameras only, never by the level's camera.
    SetLayerTree(copy, InterfaceLayer);
    return &copy;
}

void GiveDiamonds(int amount) {
    // The two steps are independent: without a game state the counter still moves, and without a
    // counter the state is still told.
    if (IBaseGameWrapper* state = FindGameState()) state->SetCurrencyAmount(amount);
    if (DynamicChangeableNumber* counter = FindGlobalDiamonds()) counter->SetDeltaNumber(0, 1, amount, true);
}

void BeginPurchaseEffects() {
    engine::SceneObject* portal = engine::Find("MidPointDefaultStore");
    auto* animator = portal ? portal->GetComponent<engine::Animator>() : nullptr;
    if (animator == nullptr) return;
    // Off and on again returns the animator to its resting state, so a second purchase flares afresh.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // The trigger comes after the restart, which would otherwise put the animator back to rest
    // over it.
    animator->SetTrigger("StartPortalEffect");
}

}  // namespace packages::screens::nativeshop
