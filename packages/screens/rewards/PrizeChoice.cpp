#include "packages/screens/rewards/PrizeChoice.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace packages::screens::rewards {

std::optional<std::size_t> ChoosePrize(const std::vector<PrizeCandidate>& catalogue, const PrizeRule& rule,
                                       engine::RandomSource& random) {
    for (const std::size_t index : rule.fixedFirst) {
        if (index < catalogue.size() && !catalogue[index].owned) return index;
    }
    auto notOwnedIn = [&](const std::string* group) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (!catalogue[i].owned && (group == nullptr || catalogue[i].groupId == *group)) found.push_back(i);
        }
        return found;
    };
    std::vector<std::size_t> candidates;
    if (rule.useGroup) {
        for (const std::string& group : rule.groupIds) {
            candidates = notOwnedIn(&group);
            if (!candidates.empty()) break;
        }
    } else {
        candidates = notOwnedIn(nullptr);
    }
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace packages::screens::rewards
