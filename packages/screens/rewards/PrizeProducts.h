#pragma once
// What the reward screens do with catalogue products: look them up, tell whether the player owns
// one, record a prize as owned and equipped, and show its preview model on a screen.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace packages::screens {
class Product;
class ProductsContainer;
}

namespace packages::screens::rewards {

using ProductPtr = std::shared_ptr<Product>;

// The missions' diamond prizes: they pay diamonds only, and are never owned, equipped or chosen.
inline constexpr int MissionDiamondsPrizeId = -300;
inline constexpr int DayDiamondsPrizeId = -301;
bool IsDiamondPrize(const Product& product);

std::vector<const Product*> Pointers(const ProductsContainer& catalogue);
// The catalogue's own handle of one of its products (null when it is not the catalogue's).
ProductPtr Owning(const ProductsContainer& catalogue, const Product* product);
bool IsBought(const ProductsContainer& catalogue, const Product& product);
// Owned and equipped (a diamond prize: nothing); the product's selection event is the caller's to raise.
void RecordPrize(ProductsContainer& catalogue, const Product& product);

// The screen's factor on the model's authored scale (its offsets are in model units, so they follow).
struct PreviewPlacement {
    float scale = 1;
    engine::Vec3 offset{};
    bool rotate = false;  // take the model's rotation
};
// A 3D prize in a slot: the catalogue's scales are for world units, the slots are in interface units.
// The picture frames the model's extent with a margin, or (a model without meshes) this many units of
// its placed scale around its pivot.
inline constexpr float InterfaceUnitsPerWorldUnit = 100;
inline constexpr float PreviewMargin = 1.2f;
inline constexpr float PreviewFraming = 2.4f;

// The prize as a screen shows it, in a slot of `size` under parent: an instance of the product's preview
// model, placed by its authored position, scale and rotation times the placement's factors. A model
// made for the screens stands as it is, on `layer`; a 3D model stands in a picture of the slot
// ("PrizePreview": the copy under its "Spawn", filmed by its own camera on the interface layer);
// without a model, a badge naming the product's shelf.
engine::SceneObject* PlacePrize(const Product& product, const ProductsContainer* catalogue, engine::SceneObject& parent,
                                const PreviewPlacement& placement, int layer, engine::Vec2 size);

}  // namespace packages::screens::rewards
