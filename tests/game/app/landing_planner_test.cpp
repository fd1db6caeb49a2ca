// The bot's blade planner: where a blade of a given length comes to rest, and which lengths leave the
// hero over safe floor.
#include <gtest/gtest.h>

#include <cmath>

#include "game/app/LandingPlanner.h"

namespace {

using game::app::Box2;
using game::app::Terrain;

// Floor at height 0 except for gaps [from, to) with nothing below them.
Terrain Road(std::vector<std::pair<float, float>> gaps = {}, std::vector<Box2> fail = {}) {
    Terrain terrain;
    terrain.floorAt = [gaps](float x) -> std::optional<float> {
        for (const auto& [from, to] : gaps) {
            if (x >= from && x < to) return std::nullopt;
        }
        return 0.0f;
    };
    terrain.fail = std::move(fail);
    return terrain;
}

TEST(LandingPlanner, ABladeOnFlatGroundRestsItsLengthAhead) {
    for (const float length : {8.0f, 20.0f, 33.0f}) {
        const auto tip = game::app::RestingTip(Road(), {0, 0}, length);
        ASSERT_TRUE(tip.has_value());
        EXPECT_NEAR(tip->x, length, 1.0f) << "length " << length;
        EXPECT_NEAR(tip->y, 0, 1.0f);
    }
}

TEST(LandingPlanner, PicksTheLongestBladeThatDoesNotEndOverAGap) {
    const Terrain road = Road({{18, 26}});
    const auto plan = game::app::PlanBlade(road, {0, 0}, 7, 22);
    EXPECT_LT(plan.tip.x, 18 - 1.0f) << "length " << plan.length;
    EXPECT_GT(plan.length, 12);
    EXPECT_FALSE(game::app::SafeLanding(road, {0, 0}, 21));
}

TEST(LandingPlanner, KeepsTheHeroOffFailBoxesOnItsWayAndBelowTheTip) {
    // Spikes on the road at 14..16: a blade ending there is unsafe, one ending past them is safe.
    const Terrain spikes = Road({}, {Box2{{14, 0}, {16, 1}}});
    EXPECT_FALSE(game::app::SafeLanding(spikes, {0, 0}, 15));
    EXPECT_TRUE(game::app::SafeLanding(spikes, {0, 0}, 22));
    // A fail box high up on the arc of a 10-long blade.
    const Terrain overhead = Road({}, {Box2{{6, 6}, {8, 9}}});
    EXPECT_FALSE(game::app::SafeLanding(overhead, {0, 0}, 10));
    EXPECT_TRUE(game::app::SafeLanding(overhead, {0, 0}, 14));
}

}  // namespace
