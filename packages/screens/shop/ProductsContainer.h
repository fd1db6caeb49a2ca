#pragma once
// The catalogue in the scene: the single place every shop reads and changes what is owned and equipped.
// The lists are authored (filled from the catalogue file when the scene is built); at run time only the
// owned and equipped flags change, mirroring what the operations store.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/shop/Product.h"

namespace engine {
class SceneObject;
}

namespace packages::screens {

struct ProductCatalogue;

class ProductsContainer final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "ProductContainerNew";
    static constexpr const char* Tag = "ProductsContainer";

    // The scene's catalogue on "ProductContainerNew", or null.
    static ProductsContainer* Find();

    // Runs the first-open initialisation, then fires the selection event of every equipped product.
    void OnEnable() override;

    bool IsProductAvailable(std::string_view groupId, int id) const;
    bool IsProductActive(std::string_view typeId, int id) const;
    // Records ownership and moves the group's price one step, also for grants that cost nothing.
    void SetBoughtProduct(std::string_view groupId, int id, bool value);
    // Equips one product of a type and unequips the others of that type; fires no event.
    void SetActiveProduct(std::string_view typeId, int id);
    // Clears the equipped mark under a type for every product but the given one.
    void SetDisactiveProduct(std::string_view typeId, int id);
    // The price of the next purchase in a group; 0 for an unknown group.
    int GetCost(std::string_view groupId) const;
    std::string GetGroupTitle(std::string_view groupId) const;
    const std::vector<std::string>& GroupId() const { return _groupId; }
    const std::vector<std::shared_ptr<Product>>& Products() const { return _products; }
    // The product of an id, or null.
    std::shared_ptr<Product> ProductById(int id) const;

    // Authoring: fills every list from a checked catalogue; `controllers` are the price tables' objects,
    // found by the table names the groups give.
    void Author(const ProductCatalogue& catalogue, const std::vector<engine::SceneObject*>& controllers);
    // Authoring rebuild of the derived lists from `_products`; it also clears this device's shop marks.
    void UpdateGroups();
    bool AreProductsWithSameId() const;

    std::vector<int> _groupStartCost;
    std::vector<int> _groupCostStep;
    std::vector<int> _groupMaxCost;
    std::vector<int> _groupCostCurrentStep;
    std::vector<engine::Ref<engine::SceneObject>> _groupCostController;
    std::vector<std::shared_ptr<Product>> _products;
    std::vector<std::string> _productsGroup;
    std::vector<std::string> _groupId;
    std::vector<std::string> _typeId;
    std::vector<int> _productsId;
    std::vector<bool> _pruductIsActive;
    std::vector<bool> _pruductIsBought;
    std::vector<std::string> _groupTitles;  // empty: no title
    std::vector<std::string> _groupTitleLabels;  // empty: the title as written

private:
    void InitialiseSavedState();
    int GroupIndex(std::string_view groupId) const;
};

}  // namespace packages::screens
