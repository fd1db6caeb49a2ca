#pragma once
// The authored catalogue as read from its file: products with their first-start flags, the price groups,
// the named counter tables and the receiver methods products may call. Reading checks it whole and
// touches no saved state.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/screens/shop/Product.h"

namespace packages::screens {

struct ProductGroupData {
    std::string id;
    int startCost = 0;
    int costStep = 0;
    int maxCost = 0;
    // Names a table of `tables`; when set it gives the price in place of the start/step/cap rule.
    std::string costTable;
    std::string title;
    // A screen label ("Hats") that gives the title in the device language; empty: the title as written.
    std::string titleLabel;
};

// A method products may call, with the range its argument indexes (first, first + count).
struct ListenerMethod {
    std::string receiver;
    std::string method;
    int first = 0;
    int count = 0;
};

struct CatalogueEntry {
    std::shared_ptr<Product> product;
    bool bought = false;  // owned on the very first start
    bool active = false;  // equipped on the very first start
};

struct ProductCatalogue {
    static constexpr const char* Path = "shop/catalogue.json";

    std::vector<CatalogueEntry> products;
    std::vector<ProductGroupData> groups;  // in the order of the products' first appearance
    std::map<std::string, std::vector<int>, std::less<>> tables;
    std::vector<ListenerMethod> methods;

    const ProductGroupData* Group(std::string_view id) const;
    const std::vector<int>* Table(std::string_view name) const;
};

// Null with `error` naming the fault: text that is not the format, duplicate ids, two products whose
// saved keys compose to the same text, a listener of an undeclared method or with an index outside its
// list, a blade number below 1, a group or table that is missing or empty.
std::optional<ProductCatalogue> ParseProductCatalogue(std::string_view text, std::string* error);

// The game's catalogue from the assets, read once; a fault in it is fatal, naming it.
const ProductCatalogue& GameCatalogue();

}  // namespace packages::screens
