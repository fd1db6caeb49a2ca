#pragma once
// Diamonds granted by the native shop's cases and the shelf shop's get-diamonds button, by grant count.
#include <vector>

#include "engine/core/Component.h"
#include "packages/screens/shop/CounterTables.h"

namespace packages::screens {

class PrizeDiamondsController final : public engine::Behaviour, public IDiamondsToGet {
public:
    int DiamondsToGet(int clicksNumber) override { return CounterTableEntry(costs, clicksNumber); }

    std::vector<int> costs;
};

}  // namespace packages::screens
