#pragma once
// The prize of a chest: the first fixed product not owned yet, else one not-owned product at random,
// from the first preferred group that still has one when groups are used. Products are seen only as
// their group and whether they are owned, so the rule is the same for every chest.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RandomSource;
}
namespace packages::screens {
class Product;
class ProductsContainer;
}  // namespace packages::screens

namespace packages::screens::rewards {

struct PrizeCandidate {
    std::string groupId;
    bool owned = false;
};

struct PrizeRule {
    std::vector<std::size_t> fixedFirst;  // indices into the catalogue, in the order they are given
    bool useGroup = false;
    std::vector<std::string> groupIds;  // in order of preference
};

// The index of the prize in `catalogue`, or none when every product is owned.
std::optional<std::size_t> ChoosePrize(const std::vector<PrizeCandidate>& catalogue, const PrizeRule& rule,
                                       engine::RandomSource& random);

// The rule over catalogue products: `fixedFirstIds` are product ids, owned is the catalogue's answer.
const Product* ChooseProductPrize(const ProductsContainer& catalogue, const std::vector<const Product*>& all,
                                  const std::vector<int>& fixedFirstIds, bool useGroup, const std::vector<std::string>& groupIds,
                                  engine::RandomSource& random);

}  // namespace packages::screens::rewards
