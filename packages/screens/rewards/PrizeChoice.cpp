/*
 * Picks a chest's prize in two layers. ChoosePrize applies the rule to plain indices and ownership
 * flags; ChooseProductPrize turns products and ids into that form and the chosen index back into a
 * product.
 */
#include "packages/screens/rewards/PrizeChoice.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "packages/screens/rewards/PrizeProducts.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::rewards {

std::optional<std::size_t> ChoosePrize(const std::vector<PrizeCandidate>& catalogue, const PrizeRule& rule,
                                       engine::RandomSource& random) {
    for (const std::size_t index : rule.fixedFirst) {
        // An index beyond the catalogue is skipped, like an owned product.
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
            // Groups are not mixed: the first with something left supplies all the candidates.
            // Products outside the listed groups are not considered, so once those groups are used
            // up there is no prize.
            if (!candidates.empty()) break;
        }
    } else {
        candidates = notOwnedIn(nullptr);
    }
    if (candidates.empty()) return std::nullopt;
    // The draw is a position among the candidates, not a catalogue index: with candidates 2, 5 and
    // 7, a draw of 1 gives 5.
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

const Product* ChooseProductPrize(const ProductsContainer& catalogue, const std::vector<const Product*>& all,
                                  const std::vector<int>& fixedFirstIds, bool useGroup, const std::vector<std::string>& groupIds,
                                  engine::RandomSource& random) {
    std::vector<PrizeCandidate> candidates;
    candidates.reserve(all.size());
    // Built in the order of `all`, so an index chosen here is valid there too.
    for (const Product* product : all) candidates.push_back({product->GroupId(), IsBought(catalogue, *product)});
    PrizeRule rule{{}, useGroup, groupIds};
    for (const int id : fixedFirstIds) {
        const auto at = std::find_if(all.begin(), all.end(), [id](const Product* p) { return p->Id() == id; });
        // An id that is not among the products is dropped, and the order of the others is kept.
        if (at != all.end()) rule.fixedFirst.push_back(static_cast<std::size_t>(at - all.begin()));
    }
    const std::optional<std::size_t> chosen = ChoosePrize(candidates, rule, random);
    return chosen ? all[*chosen] : nullptr;
}

}  // namespace packages::screens::rewards
