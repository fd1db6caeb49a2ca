#pragma once
// A character-shop group's price by its purchase step, in place of the start/step/cap rule.
#include <vector>

#include "engine/core/Component.h"
#include "packages/screens/shop/CounterTables.h"

namespace packages::character_shop {

class ProductCostController final : public engine::Behaviour, public screens::ICurrentProductCos {
public:
    int GetCurrentCost(int step) override { return screens::CounterTableEntry(costs, step); }

    std::vector<int> costs;
};

}  // namespace packages::character_shop
