/*
 * Builds the tagged shop object that holds a product catalogue, with one child per price table,
 * and returns its container. The overload without arguments does the same with the game's own
 * catalogue.
 */
#include "game/content/ShopCatalogue.h"

#include <vector>

#include "engine/core/World.h"
#include "packages/character-shop/ProductCostController.h"
#include "packages/screens/shop/ProductCatalogue.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace game::content {

packages::screens::ProductsContainer& ShopCatalogue(const packages::screens::ProductCatalogue& catalogue) {
    using packages::screens::ProductsContainer;
    engine::SceneObject& object = engine::CreateObject(ProductsContainer::ObjectName);
    object.SetTag(ProductsContainer::Tag);
    // Kept inactive while it is filled, so the container is not enabled before it has its products
    // and price tables.
    object.SetActive(false);
    std::vector<engine::SceneObject*> controllers;
    for (const packages::screens::ProductGroupData& group : catalogue.groups) {
        // Groups may share a price table: the first one creates the child, later ones find it by
        // name and are skipped. A named table must exist in the catalogue, as the lookup's result
        // is dereferenced directly.
        if (group.costTable.empty() || object.FindChild(group.costTable)) continue;
        engine::SceneObject& table = object.CreateChild(group.costTable);
        table.AddComponent<packages::character_shop::ProductCostController>().costs = *catalogue.Table(group.costTable);
        controllers.push_back(&table);
    }
    auto& container = object.AddComponent<ProductsContainer>();
    container.Author(catalogue, controllers);
    object.SetActive(true);
    return container;
}

packages::screens::ProductsContainer& ShopCatalogue() { return ShopCatalogue(packages::screens::GameCatalogue()); }

}  // namespace game::content
