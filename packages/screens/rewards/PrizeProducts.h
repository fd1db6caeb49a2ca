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

struct PreviewPlacement {
    float positionScale = 1;
    float scale = 1;
    engine::Vec3 offset{};
    bool rotate = false;  // take the model's rotation
};
// An instance of the product's preview model under parent, placed by its authored position, scale
// and rotation times the placement's factors, on layer with everything below it. Null without a model.
engine::SceneObject* PlacePreview(const Product& product, engine::SceneObject& parent, const PreviewPlacement& placement, int layer);
// The prize as a screen shows it: the preview model when it is made for the screens, else (a 3D model
// the screens do not draw, or none) a badge of `size` naming the product's shelf.
engine::SceneObject* PlacePrize(const Product& product, const ProductsContainer* catalogue, engine::SceneObject& parent,
                                const PreviewPlacement& placement, int layer, engine::Vec2 size);

}  // namespace packages::screens::rewards
