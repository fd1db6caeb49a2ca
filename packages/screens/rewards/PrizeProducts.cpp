/*
 * Connects catalogue products to the reward screens. The lookup helpers hand out plain pointers
 * borrowed from the catalogue and can turn one back into a shared handle, while RecordPrize writes
 * ownership and the equipped choice into the catalogue. PlacePrize builds what the player sees: a
 * model made for the screens is kept where it was instantiated, a 3D model goes through PutInView
 * into a slot with its own view, and a product without a model gets a text badge. No state is kept
 * here between calls; results live in the catalogue or in the scene under the given parent.
 */
#include "packages/screens/rewards/PrizeProducts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/screens/layout/ScreenSprites.h"
#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/native-shop/NativeShopModelView.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::rewards {
namespace {
// Recursion sets the layer on the object itself and then on every descendant.
void SetLayerBelow(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerBelow(object.Child(i), layer);
}
}  // namespace

// The pointers are borrowed, so they hold only as long as the catalogue keeps its products; use
// Owning to get a handle that keeps one alive.
std::vector<const Product*> Pointers(const ProductsContainer& catalogue) {
    std::vector<const Product*> out;
    out.reserve(catalogue.Products().size());
    for (const auto& product : catalogue.Products()) out.push_back(product.get());
    return out;
}

// Matches by address, not by id: a copy of a product with the same id still gives null.
ProductPtr Owning(const ProductsContainer& catalogue, const Product* product) {
    for (const auto& owned : catalogue.Products()) {
        if (owned.get() == product) return owned;
    }
    return nullptr;
}

bool IsBought(const ProductsContainer& catalogue, const Product& product) {
    return catalogue.IsProductAvailable(product.GroupId(), product.Id());
}

bool IsDiamondPrize(const Product& product) {
    return product.Id() == MissionDiamondsPrizeId || product.Id() == DayDiamondsPrizeId;
}

// Ownership is keyed by the product's group but the equipped choice by its type, so the two calls
// take different first arguments. Diamond prizes leave before either write.
void RecordPrize(ProductsContainer& catalogue, const Product& product) {
    if (IsDiamondPrize(product)) return;
    catalogue.SetBoughtProduct(product.GroupId(), product.Id(), true);
    catalogue.SetActiveProduct(product.TypeId(), product.Id());
}

namespace {

// Only the model's root is tested; a RectTransform further down does not count.
bool MadeForScreens(const engine::SceneObject& model) { return model.GetComponent<engine::ui::RectTransform>() != nullptr; }

// The model's extent in `space`'s units, from its meshes' vertices; false when it has no mesh.
bool MeshBounds(const engine::SceneObject& model, const engine::SceneObject& space, engine::Vec3& low, engine::Vec3& high) {
    std::vector<engine::MeshRenderer*> renderers;
    model.GetComponentsInChildren(renderers, true);
    const engine::Mat4 toSpace = space.WorldToLocal();
    bool any = false;
    for (const engine::MeshRenderer* renderer : renderers) {
        if (!renderer->GetMesh()) continue;
        for (const engine::Vec3 vertex : renderer->GetMesh()->vertices) {
            // Each vertex goes from its renderer's own space to the world and then into `space`,
            // so nested and scaled parts are measured together.
            const engine::Vec3 p = toSpace.MultiplyPoint(renderer->Object().TransformPoint(vertex));
            // The first vertex seeds both corners, so the caller may pass them uninitialised. When
            // the result is false they were never written and must not be read.
            low = any ? engine::Vec3{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)} : p;
            high = any ? engine::Vec3{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)} : p;
            any = true;
        }
    }
    return any;
}

// A 3D model in a slot of the screens: a view of its own films it into the slot, framed on the model's
// extent (on its pivot when it has no mesh). The catalogue's placements are the shop stages' (world
// units, offsets in model units); here the model stands among interface units.
engine::SceneObject& PutInView(engine::SceneObject& instance, const Product& product, engine::SceneObject& parent,
                               const PreviewPlacement& placement, engine::Vec2 size) {
    engine::SceneObject& slot = engine::ui::CreateUIObject("PrizePreview", &parent);
    auto* rect = slot.GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->sizeDelta = size;
    engine::SceneObject& spawn = slot.CreateChild("Spawn");
    // One factor, taken from the x scale, stretches the authored position. With an authored scale
    // of 0.01 and a placement scale of 150 it is 0.01 * 150 * 100 = 150, so a position of 0.2
    // becomes 30 interface units.
    const float scale = product.Object3DScale().x * placement.scale * InterfaceUnitsPerWorldUnit;
    const engine::Vec3 pivot = product.Object3DPosition() * scale + placement.offset;
    instance.SetParent(&spawn, false);
    instance.SetLocalPosition(pivot);
    // Unlike the position factor above, the scale keeps its separate x, y and z values.
    instance.SetLocalScale(product.Object3DScale() * placement.scale * InterfaceUnitsPerWorldUnit);
    if (placement.rotate) instance.SetLocalEulerAngles(product.Object3DRotation());
    SetLayerBelow(instance, nativeshop::InterfaceLayer);
    auto& view = slot.AddComponent<nativeshop::NativeShopModelView>();
    view.spawn = spawn;
    // A slot without height gets aspect 1, which also keeps the width division below away from
    // zero height.
    view.aspect = size.y > 0 ? size.x / size.y : 1;
    engine::Vec3 low, high;
    if (MeshBounds(instance, spawn, low, high)) {
        view.lookAt = (low + high) * 0.5f;
        // Dividing the width by the aspect gives the view height needed to fit it. In a square
        // slot a model 100 wide and 200 high gets 1.2 * 200 = 240; the floor of 1 keeps a tiny
        // model from giving a view of almost no height.
        view.viewHeight = PreviewMargin * std::max({high.y - low.y, (high.x - low.x) / view.aspect, 1.0f});
    } else {
        view.lookAt = pivot;
        // A placed scale of 150 gives 2.4 * 150 = 360; a zero or negative scale counts as 1, so
        // the height stays positive.
        view.viewHeight = PreviewFraming * (scale > 0 ? scale : 1);
    }
    return slot;
}

}  // namespace

engine::SceneObject* PlacePrize(const Product& product, const ProductsContainer* catalogue, engine::SceneObject& parent,
                                const PreviewPlacement& placement, int layer, engine::Vec2 size) {
    if (const engine::Template* model = product.Object3D()) {
        engine::SceneObject& instance = engine::Instantiate(*model, &parent);
        // The `layer` argument has no effect on this path, because PutInView moves the instance
        // under its own slot and sets the interface layer itself. The slot is returned, not the
        // model.
        if (!MadeForScreens(instance)) return &PutInView(instance, product, parent, placement, size);
        // A model made for the screens is laid out in canvas units already.
        instance.SetLocalScale(product.Object3DScale());
        // Neither `placement` nor `size` is applied on this path; only the product's own scale is.
        SetLayerBelow(instance, layer);
        return &instance;
    }
    // No model registered: a badge naming the product's shelf.
    engine::SceneObject& badge = engine::ui::CreateUIObject("PrizeBadge", &parent);
    // The badge takes the full width but half the height of the slot: 150 by 150 gives 150 by 75.
    badge.GetComponent<engine::ui::RectTransform>()->sizeDelta = {size.x, size.y * 0.5f};
    auto& image = badge.AddComponent<engine::ui::Image>();
    image.sprite = ScreenSprites::Get().Sprite("rounded");
    image.type = engine::ui::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 0.8f;
    image.color = {1.0f, 0.31f, 0.64f, 1};
    image.raycastTarget = false;
    engine::SceneObject& label = engine::ui::CreateUIObject("Text", &badge);
    auto* rect = label.GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // With anchors stretched over the badge the size is relative to it, so the label is 16
    // narrower and 8 lower: 134 by 67 in a 150 by 75 badge.
    rect->sizeDelta = {-16, -8};
    std::string title = catalogue != nullptr ? catalogue->GetGroupTitle(product.GroupId()) : std::string();
    // The text "Unknown group" is treated like an empty title, and a null catalogue ends the same
    // way: the type id is shown instead. The comparison depends on that exact wording.
    auto& text = label.AddComponent<engine::ui::Text>(title.empty() || title == "Unknown group" ? product.TypeId() : title);
    text.SetFontSize(34);
    text.SetBold(true);
    text.SetWrap(true);
    text.SetBestFit(true, 16);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.raycastTarget = false;
    return &badge;
}

}  // namespace packages::screens::rewards
