// Which prize a mission row offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "packages/screens/missions/Mission.h"
#include "packages/screens/missions/MissionPrizeChoice.h"

namespace packages::screens::missions {
namespace {

// The smallest type the choice can be tried with: it is a template that gets the id and group from
// the item, and whether it is bought from a callback.
struct Item {
    int id;
    std::string group;
    int Id() const { return id; }
    const std::string& GroupId() const { return group; }
};

TEST(MissionPrizeChoice, OwnProductThenItsGroupThenTheDiamondPrize) {
    const std::vector<Item> items{{10, "hats"}, {11, "hats"}, {12, "hats"}, {20, "heads"}, {-300, "diamonds"},
                                  {-301, "diamonds"}, {20, "heads-late"}};
    // The catalogue holds pointers into `items`, which therefore has to stay alive and unchanged.
    // Its order matters, as two cases depend on which entry comes first or last.
    std::vector<const Item*> catalogue;
    for (const Item& item : items) catalogue.push_back(&item);
    const struct {
        const char* what;
        int product;
        std::string group;
        bool taken;
        std::set<int> bought;
        int diamondPrize;
        std::set<std::string> expected;  // id:group of every prize that may come up
    } cases[] = {
        {"not bought: its own", 11, "hats", false, {}, -300, {"11:hats"}},
        {"bought: an unbought one of the group", 11, " hats ", false, {11}, -300, {"10:hats", "12:hats"}},
        {"the group is done: diamonds", 11, "hats", false, {10, 11, 12}, -300, {"-300:diamonds"}},
        {"the day prize row's diamonds", 11, "hats", false, {10, 11, 12}, -301, {"-301:diamonds"}},
        {"taken: kept though bought", 11, "hats", true, {11}, -300, {"11:hats"}},
        {"the diamond prize stays", -300, "hats", false, {-300}, -300, {"-300:diamonds"}},
        {"of two with the id the later", 20, "heads", false, {}, -300, {"20:heads-late"}},
        {"an unknown id: the first product", 99, "hats", false, {}, -300, {"10:hats"}},
        {"an unknown id, first bought: the group", 99, "hats", false, {10}, -300, {"11:hats", "12:hats"}},
    };
    // A fixed seed makes the draws the same on each run. The generator is shared, so adding or
    // moving a case changes the draws of those after it.
    engine::RandomSource random(21);
    for (const auto& c : cases) {
        Mission mission;
        mission.productId = c.product;
        mission.groupId = c.group;
        mission.isTaken = c.taken;
        const auto bought = [&c](const Item& item) { return c.bought.count(item.id) > 0; };
        std::set<std::string> seen;
        // Repeated draws collect the prizes that can come up. Comparing whole sets checks both
        // sides: nothing unexpected appeared, and each expected prize did. Two candidates are very
        // unlikely to leave one unseen in 40 draws.
        for (int draw = 0; draw < 40; ++draw) {
            const Item* prize = ChooseMissionPrize<Item>(catalogue, mission, c.diamondPrize, bought, random);
            seen.insert(prize ? std::to_string(prize->id) + ":" + prize->group : "none");
        }
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

// Everything counts as bought, so product 2 and its group \"b\" drop out, and the catalogue has no
// -300. The first product is given even though it is bought too. An empty catalogue has nothing to
// fall back on and gives null, so callers must check for it.
TEST(MissionPrizeChoice, WithoutADiamondPrizeTheFirstProductStandsIn) {
    const std::vector<Item> items{{1, "a"}, {2, "b"}};
    const std::vector<const Item*> catalogue{&items[0], &items[1]};
    Mission mission;
    mission.productId = 2;
    mission.groupId = "b";
    engine::RandomSource random(1);
    const Item* prize = ChooseMissionPrize<Item>(catalogue, mission, -300, [](const Item&) { return true; }, random);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->id, 1);
    EXPECT_EQ(ChooseMissionPrize<Item>({}, mission, -300, [](const Item&) { return true; }, random), nullptr);
}

}  // namespace
}  // namespace packages::screens::missions
