#pragma once
// The prize a mission row offers: the mission's own product while it is not bought (or already
// taken), else a random unbought product of the mission's group, else the row's diamond prize.
// P is a catalogue product (Id(), GroupId()); `bought(product)` tells whether the player owns it.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "packages/screens/missions/IMission.h"

namespace packages::screens::missions {

namespace detail {
inline std::string_view TrimmedGroup(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The last product with the id, as the catalogue's later entry wins; null when none has it.
template <typename P>
const P* LastWithId(std::span<const P* const> catalogue, int id) {
    const P* found = nullptr;
    for (const P* product : catalogue) {
        if (product != nullptr && product->Id() == id) found = product;
    }
    return found;
}
}  // namespace detail

template <typename P, typename Bought>
const P* ChooseMissionPrize(std::span<const P* const> catalogue, const IMission& mission, int diamondPrizeId, Bought bought,
                            engine::RandomSource& random) {
    if (catalogue.empty()) return nullptr;
    const P* candidate = detail::LastWithId(catalogue, mission.ProductId());
    if (candidate == nullptr) candidate = catalogue.front();
    const P* prize = candidate;
    if (candidate != nullptr && bought(*candidate) && candidate->Id() != diamondPrizeId && !mission.IsTaken()) {
        const std::string groupId = mission.GroupId();
        const std::string_view group = detail::TrimmedGroup(groupId);
        std::vector<const P*> available;
        for (const P* product : catalogue) {
            if (product != nullptr && !bought(*product) && product->GroupId() == group) available.push_back(product);
        }
        prize = available.empty() ? nullptr : available[static_cast<std::size_t>(random.Range(0, static_cast<int>(available.size())))];
    }
    if (prize == nullptr) {
        prize = detail::LastWithId(catalogue, diamondPrizeId);
        if (prize == nullptr) prize = catalogue.front();
    }
    return prize;
}

}  // namespace packages::screens::missions
