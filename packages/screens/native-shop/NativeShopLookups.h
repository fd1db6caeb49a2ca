#pragma once
// What the native shop's pieces find in the scene and share: the catalogue, the ads facade, the
// analytics, the global diamond counter, product model copies and the stage's purchase effects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace packages::ads {
class IAdsManagerView;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {
class DynamicChangeableNumber;
class IBaseGameWrapper;
class Product;
class ProductsContainer;
}  // namespace packages::screens

namespace packages::screens::nativeshop {

using ProductList = std::vector<std::shared_ptr<Product>>;

inline constexpr float ModelScaleIncrease = 130.0f;
inline constexpr int InterfaceLayer = 5;
inline constexpr engine::Vec3 ModelLift{0, 60, 0};

ProductsContainer* FindContainer(std::string_view objectName);
ads::IAdsManagerView* FindAds();
analytics::AnalyticsManager* FindAnalytics();
DynamicChangeableNumber* FindGlobalDiamonds();
IBaseGameWrapper* FindGameState();
// True when a rewarded video could be shown now: the network is reachable and one is loaded.
bool RewardedReady(const ads::IAdsManagerView* ads);

// The locked products of a group or a type, in catalogue order.
ProductList LockedOfGroup(const ProductsContainer& container, std::string_view groupId);
ProductList LockedOfType(const ProductsContainer& container, std::string_view typeId);
// The product's name in reports: its model's name.
std::string ProductName(const Product& product);

// Copies the product's model under `spawn`: local scale = preview scale + `scaleIncrease` on each axis,
// local position = its own + the preview position + `lift`. Null when the product has no model.
engine::SceneObject* CopyModel(const Product& product, engine::SceneObject& spawn, float scaleIncrease, engine::Vec3 lift);

// Pays diamonds into the store and counts the global counter up to them.
void GiveDiamonds(int amount);
// The stage portal's flare ("MidPointDefaultStore"), from its start.
void BeginPurchaseEffects();

}  // namespace packages::screens::nativeshop
