#pragma once
namespace packages::screens {
class ProductsContainer;
struct ProductCatalogue;
}  // namespace packages::screens

namespace game::content {

// "ProductContainerNew" (tagged "ProductsContainer"): a catalogue with its group price tables, enabled
// once filled, so the equipped products dress the hero already built. The scene uses the game's.
packages::screens::ProductsContainer& ShopCatalogue(const packages::screens::ProductCatalogue& catalogue);
packages::screens::ProductsContainer& ShopCatalogue();

}  // namespace game::content
