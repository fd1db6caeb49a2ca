#pragma once
// Diamonds granted by the character shop's get-more-diamonds button, by grant count.
#include <vector>

#include "engine/core/Component.h"
#include "packages/screens/shop/CounterTables.h"

namespace packages::character_shop {

class GetMoreDiamondsController final : public engine::Behaviour, public screens::IDiamondsToGet2 {
public:
    int DiamondsToGet(int clicksNumber) override { return screens::CounterTableEntry(_costs, clicksNumber); }

    std::vector<int> _costs;
};

}  // namespace packages::character_shop
