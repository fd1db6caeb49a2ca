#pragma once
// The prize product of a chest room or chest box: the first unbought of the fixed first prizes; else, with groups on,
// a random unbought product of the first group in the preference list that still has one (with
// groups off, of all unbought products); null when nothing is left to give.
// P is a catalogue product (GroupId()); `bought(product)` tells whether the player owns it.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace packages::screens::rewards {

template <typename P, typename Bought>
const P* ChoosePrize(std::span<const P* const> fixedFirst, bool useGroup, std::span<const std::string> groups,
                              std::span<const P* const> all, Bought bought, engine::RandomSource& random) {
    for (const P* product : fixedFirst) {
        if (product != nullptr && !bought(*product)) return product;
    }
    std::vector<const P*> candidates;
    if (useGroup) {
        for (const std::string& group : groups) {
            for (const P* product : all) {
                if (product != nullptr && product->GroupId() == group && !bought(*product)) candidates.push_back(product);
            }
            if (!candidates.empty()) break;
        }
    } else {
        for (const P* product : all) {
            if (product != nullptr && !bought(*product)) candidates.push_back(product);
        }
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace packages::screens::rewards
