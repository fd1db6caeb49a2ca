// The sprints' location badges: round pictures, each place its own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "packages/screens/layout/ScreenSprites.h"
#include "packages/screens/layout/SprintBadges.h"

namespace {

using packages::screens::sprites::Pixels;
using packages::screens::sprites::SprintBadge;
using packages::screens::sprites::SprintPlace;

constexpr int kSize = 64;

// Pixels lie row by row with four bytes each, so the bottom right one of a 64 pixel picture starts
// at (63 * 64 + 63) * 4 = 16380. There is no range check: callers keep x and y inside the picture.
std::array<int, 4> At(const Pixels& p, int x, int y) {
    const auto i = static_cast<std::size_t>((y * p.width + x) * 4);
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

// Mean colour of the opaque inside (rim left out).
std::array<double, 3> MeanInside(const Pixels& p) {
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Distances are measured from pixel centres, hence the added 0.5. At 64 pixels the
            // limit is 25.6 from the middle, well within the disc's radius of about 32, so edge
            // pixels and rim do not blur the mean.
            const double dx = x + 0.5 - p.width / 2.0, dy = y + 0.5 - p.height / 2.0;
            if (dx * dx + dy * dy > (p.width * 0.4) * (p.width * 0.4)) continue;
            const auto c = At(p, x, y);
            for (int k = 0; k < 3; ++k) sum[static_cast<std::size_t>(k)] += c[static_cast<std::size_t>(k)];
            ++n;
        }
    }
    for (double& s : sum) s /= n;
    return sum;
}

TEST(SprintBadges, AreRoundOpaquePicturesThatTellThePlacesApart) {
    const SprintPlace places[] = {SprintPlace::Meadow, SprintPlace::Desert, SprintPlace::Glacier, SprintPlace::Evening};
    std::array<std::array<double, 3>, 4> means{};
    // One index ties the place, its mean and its name together, so the order of `places` has to
    // match SprintBadgeNames.
    for (std::size_t i = 0; i < 4; ++i) {
        const Pixels badge = SprintBadge(kSize, places[i]);
        ASSERT_EQ(badge.width, kSize);
        EXPECT_EQ(At(badge, 0, 0)[3], 0) << "corners are clear";
        EXPECT_EQ(At(badge, kSize - 1, kSize - 1)[3], 0);
        EXPECT_EQ(At(badge, kSize / 2, kSize / 2)[3], 255) << "the middle is solid";
        EXPECT_EQ(At(badge, kSize / 2, 3)[3], 255) << "the disc reaches the edge";
        means[i] = MeanInside(badge);
        EXPECT_TRUE(packages::screens::ScreenSprites::Has(packages::screens::sprites::SprintBadgeNames[i]));
    }
    for (std::size_t a = 0; a < 4; ++a) {
        for (std::size_t b = a + 1; b < 4; ++b) {
            double distance = 0;
            // The distance is the sum of the differences in the three channels: 14 in each gives
            // 42 and passes, 13 in each gives 39 and fails.
            for (std::size_t k = 0; k < 3; ++k) distance += std::abs(means[a][k] - means[b][k]);
            EXPECT_GT(distance, 40) << a << " and " << b << " look alike";
        }
    }
}

}  // namespace
