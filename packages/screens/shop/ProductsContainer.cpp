/*
 * Holds the shop's products and groups in parallel lists, and reads and writes what the player
 * owns and wears through ShopWrapper. Author fills the lists from the catalogue; OnEnable then
 * saves authored defaults for products not yet known and announces the equipped products through
 * their selection events. Lists about products share the index of _products, and in an authored
 * container those about groups share the index of _groupId, so entries must be added in step.
 * Queries about ownership, equipment and price use the saved state, not the flags in the lists.
 */
#include "packages/screens/shop/ProductsContainer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "packages/localization/LunavexL10NFactory.h"
#include "packages/localization/ScreenLabels.h"
#include "packages/screens/shop/CounterTables.h"
#include "packages/screens/shop/ProductCatalogue.h"
#include "packages/screens/shop/ShopWrapper.h"

namespace packages::screens {
namespace {
// The hero's figure last shown: 1 the exclusive skin, 0 the parts. The look the player left is the one
// announced last, so it is the one the hero wears.
constexpr const char* CurrentSkinTypeKey = "CurrentPlayerSkinType";
// Products of this type get a pass of their own in OnEnable; those of other types count as parts.
constexpr const char* ExclusiveSkinTypeId = "skin";

int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

ProductsContainer* ProductsContainer::Find() {
    engine::SceneObject* object = engine::Find(ObjectName, true);
    return object ? object->GetComponent<ProductsContainer>() : nullptr;
}

// The saved state is filled in first, so that products equipped by default are announced on the
// very first start too.
void ProductsContainer::OnEnable() {
    InitialiseSavedState();
    const bool exclusiveLast = engine::Preferences::GetInt(CurrentSkinTypeKey, 0) == 1;
    // Copies: a listener may change the catalogue's state while the events run.
    const std::vector<std::shared_ptr<Product>> products = _products;
    // The two passes run in the order that puts the saved look last. With a saved 1 the values are
    // false, true: parts first, then the skin. Otherwise they are true, false, and the parts come
    // last.
    for (const bool exclusivePass : {!exclusiveLast, exclusiveLast}) {
        for (const std::shared_ptr<Product>& product : products) {
            if ((product->TypeId() == ExclusiveSkinTypeId) != exclusivePass) continue;
            if (ShopWrapper::GetActiveStatus(product->TypeId(), product->Id())) product->SelectedEvent.Invoke();
        }
    }
}

void ProductsContainer::InitialiseSavedState() {
    // Every start, not only the first: a product or group added by an update gets its authored state
    // without touching what the player already has.
    const std::size_t count = std::min(_products.size(), _pruductIsBought.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Product& product = *_products[i];
        // A saved bought key marks the product as already known, so neither its ownership nor its
        // equipped mark is touched.
        if (engine::Preferences::HasKey(ShopWrapper::BoughtKey(product.GroupId(), product.Id()))) continue;
        ShopWrapper::SetPurchaseStatus(product.GroupId(), product.Id(), _pruductIsBought[i]);
        if (i >= _pruductIsActive.size() || !_pruductIsActive[i]) continue;
        // An authored default must not displace the player's choice. If hat 3 is worn and an added
        // hat 7 is authored as active, hat 7 gets its ownership saved but is not equipped.
        const bool typeEquipped = std::any_of(_products.begin(), _products.end(), [&](const std::shared_ptr<Product>& other) {
            return other->TypeId() == product.TypeId() && ShopWrapper::GetActiveStatus(other->TypeId(), other->Id());
        });
        if (!typeEquipped) ShopWrapper::SetActiveStatus(product.TypeId(), product.Id(), true);
    }
    for (const std::string& group : _groupId) {
        if (!engine::Preferences::HasKey(ShopWrapper::CostStepKey(group))) ShopWrapper::SetGroupCostStep(group, 0);
    }
    if (ShopWrapper::FirstTimeShopOpened()) ShopWrapper::SetFirstTimeShopOpened();
}

bool ProductsContainer::IsProductAvailable(std::string_view groupId, int id) const {
    return ShopWrapper::GetPurchaseStatus(groupId, id);
}

bool ProductsContainer::IsProductActive(std::string_view typeId, int id) const { return ShopWrapper::GetActiveStatus(typeId, id); }

// An unknown group or id changes nothing. For a match, the group's saved step moves on, which is
// what the next price is worked out from.
void ProductsContainer::SetBoughtProduct(std::string_view groupId, int id, bool value) {
    if (GroupIndex(groupId) < 0) return;
    for (std::size_t i = 0; i < _products.size(); ++i) {
        if (_products[i]->Id() != id) continue;
        const int step = ShopWrapper::GetGroupCostCurrentStep(groupId);
        // At the largest int the step stays where it is, as adding one would overflow.
        if (step < std::numeric_limits<int>::max()) ShopWrapper::SetGroupCostStep(groupId, step + 1);
        ShopWrapper::SetPurchaseStatus(groupId, id, value);
        if (i < _pruductIsBought.size()) _pruductIsBought[i] = value;
    }
}

// Writes a mark under typeId for every product, whatever its own type: true for the chosen id and
// false for the rest. This unequips the previous choice without having to look for it. No event
// fires here; ProductInit::SelectProduct does that after this call.
void ProductsContainer::SetActiveProduct(std::string_view typeId, int id) {
    if (std::find(_typeId.begin(), _typeId.end(), typeId) == _typeId.end()) return;
    for (std::size_t i = 0; i < _products.size(); ++i) {
        const bool chosen = _products[i]->Id() == id;
        ShopWrapper::SetActiveStatus(typeId, _products[i]->Id(), chosen);
        if (i < _pruductIsActive.size()) _pruductIsActive[i] = chosen;
    }
}

// Clears the marks of all products except the given id, whose own mark is left as it was and not
// switched on.
void ProductsContainer::SetDisactiveProduct(std::string_view typeId, int id) {
    for (std::size_t i = 0; i < _products.size(); ++i) {
        if (_products[i]->Id() == id) continue;
        ShopWrapper::SetActiveStatus(typeId, _products[i]->Id(), false);
        if (i < _pruductIsActive.size()) _pruductIsActive[i] = false;
    }
}

// A group's counter table comes first. If the group has no controller, or its object does not
// offer ICurrentProductCos, the start, step and cap rule below gives the price. An unknown group
// costs 0.
int ProductsContainer::GetCost(std::string_view groupId) const {
    for (std::size_t j = 0; j < _groupId.size() && j < _groupCostController.size(); ++j) {
        if (_groupId[j] != groupId || !_groupCostController[j]) continue;
        if (const engine::Ref<ICurrentProductCos> table = _groupCostController[j]->GetInterface<ICurrentProductCos>()) {
            return table->GetCurrentCost(ShopWrapper::GetGroupCostCurrentStep(groupId));
        }
    }
    const int j = GroupIndex(groupId);
    if (j < 0) return 0;
    // A list too short for this group counts as 0 and is not read past its end.
    const auto at = [j](const std::vector<int>& list) { return static_cast<std::size_t>(j) < list.size() ? list[static_cast<std::size_t>(j)] : 0; };
    // The sum is made at 64 bits, so a large step times a large count does not overflow an int.
    const std::int64_t price = static_cast<std::int64_t>(at(_groupStartCost)) +
                               static_cast<std::int64_t>(at(_groupCostStep)) * ShopWrapper::GetCostStep(groupId);
    const int cap = at(_groupMaxCost);
    // With start 100, step 50 and cap 300, a count of 2 gives 200, while a count of 5 gives 350
    // and is cut to 300. A cap of 0, the default when none is authored, keeps the price from
    // rising above 0. Clamped matters only at the low end here, since the price is already below
    // an int.
    return price < cap ? Clamped(price) : cap;
}

// The written title is tested first, so a label is looked at only when that title is not empty. A
// label that names no known key falls back to the title as written.
std::string ProductsContainer::GetGroupTitle(std::string_view groupId) const {
    const int j = GroupIndex(groupId);
    if (j < 0 || static_cast<std::size_t>(j) >= _groupTitles.size() || _groupTitles[static_cast<std::size_t>(j)].empty()) {
        return "Unknown group";
    }
    const std::size_t group = static_cast<std::size_t>(j);
    if (group < _groupTitleLabels.size()) {
        if (const auto label = localization::LabelKeyNamed(_groupTitleLabels[group])) {
            return localization::ScreenLabel(localization::LunavexL10NFactory::Create(), *label);
        }
    }
    return _groupTitles[group];
}

std::shared_ptr<Product> ProductsContainer::ProductById(int id) const {
    for (const std::shared_ptr<Product>& product : _products) {
        if (product->Id() == id) return product;
    }
    return nullptr;
}

// Replaces all the lists and leaves the saved state alone. Products are shared with the catalogue,
// not copied, so their bound listeners come with them.
void ProductsContainer::Author(const ProductCatalogue& catalogue, const std::vector<engine::SceneObject*>& controllers) {
    _products.clear();
    _pruductIsBought.clear();
    _pruductIsActive.clear();
    for (const CatalogueEntry& entry : catalogue.products) {
        _products.push_back(entry.product);
        _pruductIsBought.push_back(entry.bought);
        _pruductIsActive.push_back(entry.active);
    }
    _productsGroup.clear();
    _productsId.clear();
    _typeId.clear();
    for (const std::shared_ptr<Product>& product : _products) {
        _productsGroup.push_back(product->GroupId());
        _productsId.push_back(product->Id());
        if (std::find(_typeId.begin(), _typeId.end(), product->TypeId()) == _typeId.end()) _typeId.push_back(product->TypeId());
    }
    _groupId.clear();
    _groupStartCost.clear();
    _groupCostStep.clear();
    _groupMaxCost.clear();
    _groupCostCurrentStep.clear();
    _groupCostController.clear();
    _groupTitles.clear();
    _groupTitleLabels.clear();
    for (const ProductGroupData& group : catalogue.groups) {
        _groupId.push_back(group.id);
        _groupStartCost.push_back(group.startCost);
        _groupCostStep.push_back(group.costStep);
        _groupMaxCost.push_back(group.maxCost);
        _groupCostCurrentStep.push_back(1);
        _groupTitles.push_back(group.title);
        _groupTitleLabels.push_back(group.titleLabel);
        engine::SceneObject* controller = nullptr;
        for (engine::SceneObject* candidate : controllers) {
            // Controllers are matched by object name to the group's table name. The loop does not
            // stop at a match, so the last of several objects with the same name is used.
            if (!group.costTable.empty() && candidate && candidate->Name() == group.costTable) controller = candidate;
        }
        // Groups without a controller still add an empty entry, which keeps this list in step with
        // _groupId.
        _groupCostController.emplace_back(controller);
    }
}

// Rebuilds the lists from _products alone, so flags, titles, prices and controllers return to
// empty values. It also overwrites saved state: at the end every product is marked as neither
// bought nor active.
void ProductsContainer::UpdateGroups() {
    _groupCostController.clear();
    _groupId.clear();
    _productsGroup.clear();
    _typeId.clear();
    _productsId.clear();
    _pruductIsActive.clear();
    _pruductIsBought.clear();
    _groupStartCost.clear();
    _groupCostStep.clear();
    _groupMaxCost.clear();
    _groupCostCurrentStep.clear();
    _groupTitles.clear();
    for (const std::shared_ptr<Product>& product : _products) {
        if (std::find(_groupId.begin(), _groupId.end(), product->GroupId()) == _groupId.end()) {
            _groupId.push_back(product->GroupId());
            _groupTitles.emplace_back();
            _groupCostController.emplace_back();
        }
        if (std::find(_typeId.begin(), _typeId.end(), product->TypeId()) == _typeId.end()) _typeId.push_back(product->TypeId());
        _pruductIsActive.push_back(false);
        _pruductIsBought.push_back(false);
        _productsGroup.push_back(product->GroupId());
        _productsId.push_back(product->Id());
        // One price entry per product; only the first of each group is read.
        _groupStartCost.push_back(0);
        _groupCostStep.push_back(0);
        _groupMaxCost.push_back(0);
        _groupCostCurrentStep.push_back(1);
    }
    for (const std::string& group : _groupId) {
        for (const std::shared_ptr<Product>& product : _products) {
            if (product->GroupId() != group) continue;
            ShopWrapper::SetPurchaseStatus(group, product->Id(), false);
            ShopWrapper::SetActiveStatus(product->TypeId(), product->Id(), false);
        }
    }
}

bool ProductsContainer::AreProductsWithSameId() const {
    std::set<int> ids;
    for (const std::shared_ptr<Product>& product : _products) {
        if (!ids.insert(product->Id()).second) return true;
    }
    return false;
}

// Gives -1 for an unknown group, so callers must test the sign before using the result as an
// index.
int ProductsContainer::GroupIndex(std::string_view groupId) const {
    const auto found = std::find(_groupId.begin(), _groupId.end(), groupId);
    return found == _groupId.end() ? -1 : static_cast<int>(found - _groupId.begin());
}

}  // namespace packages::screens
