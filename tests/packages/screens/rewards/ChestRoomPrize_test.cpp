// The chest room's draw of the opening that wins the prize.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "packages/screens/rewards/ChestRoomPrizeLogic.h"

namespace packages::screens::rewards {
namespace {

// The chances are running thresholds, not shares: 50, 80 and 100 give the three bands 50, 30 and
// 20 per cent of the rooms. The count of 4 is the number of rooms in the editor check's report.
struct Chances final : ChestRoomPrizeLogic {
    int FirstChance() const override { return 50; }
    int SecondChance() const override { return 80; }
    int ThirdChance() const override { return 100; }
    int CountShowChestRoomForTest() const override { return 4; }
};

// A draw below the first threshold gives band 0, one below the second gives 3, and the rest give
// 6, so 49 and 50 fall on different sides. Equal thresholds leave a band empty: with 0 and 0, even
// a draw of 10 lands in band 6.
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
        // IsPrize() takes no opening number: each call stands for the next opening of the room.
        // All nine are asked even after a win, so a second prize would be noticed.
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

    // The margins below are about four standard deviations of 3000 independent draws, which are
    // roughly 27, 25 and 22 rooms for the three bands.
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
    // Each room takes 11 characters, nine openings in groups of three with a space between, and
    // four spaces part the rooms: 4 * 11 + 3 * 4 = 56.
    ASSERT_EQ(rooms.size(), 4u * 11 + 3 * 4) << rooms;
    EXPECT_EQ(rooms.substr(3, 1), " ");
    EXPECT_EQ(rooms.substr(11, 4), "    ");
    EXPECT_NE(report.find("First count = "), std::string::npos);
    EXPECT_NE(report.find("\nThird count = "), std::string::npos);
}

}  // namespace
}  // namespace packages::screens::rewards
