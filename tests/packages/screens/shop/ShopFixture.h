/*
 * Supplies the shop tests with catalogue data as JSON text, a parser for it and a recorder for
 * listener calls. Tests parse the text as it stands, or edit the JSON and parse it again. A probe
 * must exist while the listeners fire, since they reach it by receiver and method name through a
 * shared registry.
 */
#pragma once
// A small catalogue in a fresh store: two blades, two hats, a head, two exclusive skins; the blades
// priced by a rule, the hats by a table.
#include <string>
#include <vector>

#include <stdexcept>
#include "packages/screens/shop/ProductCatalogue.h"
#include "packages/screens/shop/ProductListeners.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace tests::shop {

// Tests reach entries by position and expect announcements in this order, so moving an entry
// breaks them. Blade takes 1 and 2, Part and Skin 0 and 1, which covers both ranges that start at
// 1 and ranges that start at 0.
inline const char* const SmallCatalogue = R"({
  "methods": [
    {"receiver": "Probe", "method": "Blade", "first": 1, "count": 2},
    {"receiver": "Probe", "method": "Part", "first": 0, "count": 2},
    {"receiver": "Probe", "method": "Skin", "first": 0, "count": 2}
  ],
  "tables": {"HatCosts": [50, 100, 250]},
  "groups": [
    {"id": "blades", "startCost": 100, "costStep": 50, "maxCost": 300, "title": "BLADES"},
    {"id": "store-hats", "costTable": "HatCosts", "title": "HATS", "titleLabel": "Hats"},
    {"id": "store-heads", "startCost": 10, "costStep": 10, "maxCost": 0},
    {"id": "store-exclusive-skin"}
  ],
  "products": [
    {"id": 1, "type": "blade-default", "group": "blades", "bought": true, "active": true,
     "listeners": [{"receiver": "Probe", "method": "Blade", "argument": 1}]},
    {"id": 2, "type": "blade-default", "group": "blades", "listeners": [{"receiver": "Probe", "method": "Blade", "argument": 2}]},
    {"id": 101, "type": "hat", "group": "store-hats", "bought": true, "active": true,
     "listeners": [{"receiver": "Probe", "method": "Part", "argument": 0}]},
    {"id": 102, "type": "hat", "group": "store-hats", "listeners": [{"receiver": "Probe", "method": "Part", "argument": 1}]},
    {"id": 201, "type": "head", "group": "store-heads", "bought": true, "active": true},
    {"id": 401, "type": "skin", "group": "store-exclusive-skin", "listeners": [{"receiver": "Probe", "method": "Skin", "argument": 0}]},
    {"id": 402, "type": "skin", "group": "store-exclusive-skin", "listeners": [{"receiver": "Probe", "method": "Skin", "argument": 1}]}
  ]
})";

// Records every call of the probe receiver as "Method argument".
struct Probe {
    Probe() {
        for (const char* method : {"Blade", "Part", "Skin"}) {
            // The callbacks hold a pointer to this probe, hence no copies, and the destructor
            // unregisters them before the probe is gone.
            packages::screens::ProductListeners::Register("Probe", method, [this, method](int argument) {
                calls.push_back(std::string(method) + " " + std::to_string(argument));
            });
        }
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    ~Probe() {
        for (const char* method : {"Blade", "Part", "Skin"}) packages::screens::ProductListeners::Unregister("Probe", method);
    }
    std::vector<std::string> calls;
};

inline packages::screens::ProductCatalogue Parse(const std::string& text) {
    std::string error;
    auto catalogue = packages::screens::ParseProductCatalogue(text, &error);
    // A refused text throws with the loader's reason, which fails the test here rather than at a
    // later access to an empty result.
    if (!catalogue) throw std::runtime_error("fixture catalogue refused: " + error);
    return std::move(*catalogue);
}

}  // namespace tests::shop
