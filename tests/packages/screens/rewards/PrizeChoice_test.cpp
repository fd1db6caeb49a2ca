/*
 * Checks which catalogue entry a prize rule picks and how a chest box's progress step is limited.
 * ChoosePrize draws at random, so Prizes repeats a rule 200 times and gathers the indices it
 * gives, and the tests compare that whole set with the expected one. Draws that give no prize are
 * reported apart, through sawNone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "packages/screens/rewards/ChestBoxProgress.h"
#include "packages/screens/rewards/PrizeChoice.h"

namespace {

using packages::screens::rewards::ChoosePrize;
using packages::screens::rewards::PrizeCandidate;
using packages::screens::rewards::PrizeRule;

// Every prize the rule can give over many draws.
std::set<std::size_t> Prizes(const std::vector<PrizeCandidate>& catalogue, const PrizeRule& rule, bool& sawNone) {
    engine::RandomSource random(42);
    std::set<std::size_t> seen;
    sawNone = false;
    for (int i = 0; i < 200; ++i) {
        const std::optional<std::size_t> prize = ChoosePrize(catalogue, rule, random);
        if (prize) seen.insert(*prize);
        else sawNone = true;
    }
    return seen;
}

TEST(PrizeChoice, FixedProductsFirstThenNotOwnedOnesByGroupPreference) {
    // 0 A(g1) owned, 1 B(g1), 2 C(g2), 3 D(g2), 4 E(g3) owned
    const std::vector<PrizeCandidate> catalogue = {{"g1", true}, {"g1", false}, {"g2", false}, {"g2", false}, {"g3", true}};
    struct Case {
        const char* what;
        PrizeRule rule;
        std::set<std::size_t> prizes;
    };
    // Fixed indices are tried in order: with {0, 2, 1}, 0 is owned and 2 is not, so 1 is never
    // reached. When 0 and 4 are both owned, the choice widens to 1, 2 and 3. In the first group
    // case g3 is used up, so g2 offers 2 and 3.
    const Case cases[] = {
        {"the first fixed one not owned", {{0, 2, 1}, false, {}}, {2}},
        {"fixed ones all owned: any not owned", {{0, 4}, false, {}}, {1, 2, 3}},
        {"a fixed index past the catalogue is passed over", {{9, 3}, false, {}}, {3}},
        {"groups: the first with something left", {{}, true, {"g3", "g2", "g1"}}, {2, 3}},
        {"groups: a fully owned group is passed over", {{0}, true, {"g1", "g2"}}, {1}},
    };
    for (const Case& c : cases) {
        bool none = false;
        EXPECT_EQ(Prizes(catalogue, c.rule, none), c.prizes) << c.what;
        EXPECT_FALSE(none) << c.what;
    }
}

TEST(PrizeChoice, NothingLeftGivesNoProduct) {
    const std::vector<PrizeCandidate> owned = {{"g1", true}, {"g2", true}};
    for (const PrizeRule& rule : {PrizeRule{{0, 1}, false, {}}, PrizeRule{{}, true, {"g1", "g2"}}, PrizeRule{{}, true, {"g9"}}}) {
        bool none = false;
        EXPECT_TRUE(Prizes(owned, rule, none).empty());
        EXPECT_TRUE(none);
    }
    // A rule by groups does not fall back on the rest of the catalogue: the g1 product is not
    // owned, yet a rule naming only g9 gives nothing.
    bool none = false;
    EXPECT_TRUE(Prizes({{"g1", false}}, PrizeRule{{}, true, {"g9"}}, none).empty()) << "groups on, none of them in the catalogue";
}

// Both ends are allowed: 0 and 100 pass unchanged, -5 rises to 0 and 150 drops to 100.
TEST(ChestBoxProgress, TheStepIsKeptWithinWholePercent) {
    const std::pair<int, int> cases[] = {{10, 10}, {0, 0}, {-5, 0}, {100, 100}, {150, 100}};
    for (const auto& [configured, step] : cases) {
        EXPECT_EQ(packages::screens::rewards::ChestBoxProgress::ClampDelta(configured), step) << configured;
    }
}

}  // namespace
