// The chest room's draws: which opening wins the prize, and which product the prize is.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "packages/screens/rewards/PrizeChoice.h"
#include "packages/screens/rewards/ChestRoomPrizeLogic.h"

namespace packages::screens::rewards {
namespace {

struct Chances final : ChestRoomPrizeLogic {
    int FirstChance() const override { return 50; }
    int SecondChance() const override { return 80; }
    int ThirdChance() const override { return 100; }
    int CountShowChestRoomForTest() const override { return 4; }
};

TEST(ChestRoomDraw, TheChanceThresholdsPickTheBand) {
    const struct {
        int r, first, second, band;
    } cases[] = {{0, 50, 80, 0}, {49, 50, 80, 0}, {50, 50, 80, 3}, {79, 50, 80, 3}, {80, 50, 80, 6},
                 {99, 50, 80, 6}, {10, 0, 80, 3}, {10, 0, 0, 6}, {99, 100, 100, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChestRoomPrizeLogicImpl::BandStart(c.r, c.first, c.second), c.band) << "r " << c.r;
    }
}

// Every draw of a seeded source, counted by winning opening.
std::array<int, 9> WinsOver(int rooms, int number, std::uint64_t seed) {
    Chances chances;
    engine::RandomSource random(seed);
    ChestRoomPrizeLogicImpl logic(chances, &random);
    std::array<int, 9> wins{};
    for (int room = 0; room < rooms; ++room) {
        logic.SetPrizeChest(number);
        int won = 0;
        for (int opening = 0; opening < 9; ++opening) {
            if (logic.IsPrize()) {
                ++wins[static_cast<std::size_t>(opening)];
                ++won;
            }
        }
        EXPECT_EQ(won, 1) << "exactly one opening of a room wins";
    }
    return wins;
}

TEST(ChestRoomDraw, TheFirstRoomEverWinsEarlyAndLaterOnesByTheBands) {
    const std::array<int, 9> first = WinsOver(300, 0, 7);
    EXPECT_EQ(first[3] + first[4] + first[5] + first[6] + first[7] + first[8], 0);
    for (int i = 0; i < 3; ++i) EXPECT_GT(first[static_cast<std::size_t>(i)], 60) << "each of the first three openings";

    const std::array<int, 9> later = WinsOver(3000, 1, 11);
    const int early = later[0] + later[1] + later[2], middle = later[3] + later[4] + later[5],
              late = later[6] + later[7] + later[8];
    // 50 %, 30 % and 20 % of the rooms, give or take the draw.
    EXPECT_NEAR(early, 1500, 120);
    EXPECT_NEAR(middle, 900, 100);
    EXPECT_NEAR(late, 600, 90);
    for (int count : later) EXPECT_GT(count, 0);
}

TEST(ChestRoomDraw, TheSameSeedDrawsTheSameRooms) {
    EXPECT_EQ(WinsOver(50, 1, 3), WinsOver(50, 1, 3));
    EXPECT_NE(WinsOver(50, 1, 3), WinsOver(50, 1, 4));
}

TEST(ChestRoomDraw, TheEditorCheckLogsEachRoomInGroupsOfThree) {
    Chances chances;
    engine::RandomSource random(5);
    ChestRoomPrizeLogicImpl logic(chances, &random);
    ChestRoomPrizeLogicImpl fresh(chances, &random);
    const std::string report = logic.PrizeLogicTest(fresh);
    const std::string rooms = report.substr(0, report.find('\n'));
    ASSERT_EQ(rooms.size(), 4u * 11 + 3 * 4) << rooms;
    EXPECT_EQ(rooms.substr(3, 1), " ");
    EXPECT_EQ(rooms.substr(11, 4), "    ");
    EXPECT_NE(report.find("First count = "), std::string::npos);
    EXPECT_NE(report.find("\nThird count = "), std::string::npos);
}

struct Item {
    int id;
    std::string group;
    int Id() const { return id; }
    const std::string& GroupId() const { return group; }
};

struct Shelf {
    std::vector<Item> items;
    std::set<int> bought;
    std::vector<const Item*> Pointers(std::initializer_list<int> ids = {}) const {
        std::vector<const Item*> out;
        for (const Item& item : items) {
            if (ids.size() == 0 || std::find(ids.begin(), ids.end(), item.id) != ids.end()) out.push_back(&item);
        }
        return out;
    }
    auto Bought() const {
        return [this](const Item& item) { return bought.count(item.id) > 0; };
    }
};

TEST(PrizeChoice, FixedPrizesFirstThenTheFirstGroupWithSomethingLeft) {
    Shelf shelf{{{1, "g1"}, {2, "g1"}, {3, "g2"}, {4, "g2"}, {5, "g3"}}, {}};
    const std::vector<std::string> groups{"g1", "g2"};
    const struct {
        std::set<int> bought;
        std::vector<int> fixed;
        bool useGroup;
        std::set<int> expected;  // empty: no prize
    } cases[] = {
        {{}, {3, 5}, true, {3}},
        {{3}, {3, 5}, true, {5}},
        {{3, 5}, {3, 5}, true, {1, 2}},
        {{1, 2}, {}, true, {3, 4}},
        {{1, 2, 3, 4}, {}, true, {}},  // the listed groups are done: group 3 is not on the list
        {{1, 2, 3, 4}, {}, false, {5}},
        {{1, 2, 3, 4, 5}, {5}, false, {}},
    };
    engine::RandomSource random(9);
    for (const auto& c : cases) {
        shelf.bought = c.bought;
        std::vector<const Item*> fixed;
        for (int id : c.fixed) fixed.push_back(&shelf.items[static_cast<std::size_t>(id - 1)]);
        const std::vector<const Item*> all = shelf.Pointers();
        std::set<int> seen;
        for (int draw = 0; draw < 40; ++draw) {
            const Item* prize = ChoosePrize<Item>(fixed, c.useGroup, groups, all, shelf.Bought(), random);
            if (prize != nullptr) seen.insert(prize->id);
            else seen.insert(-1);
        }
        if (c.expected.empty()) {
            EXPECT_EQ(seen, std::set<int>{-1});
        } else {
            EXPECT_EQ(seen, c.expected) << "every candidate comes up, nothing else";
        }
    }
}

}  // namespace
}  // namespace packages::screens::rewards
