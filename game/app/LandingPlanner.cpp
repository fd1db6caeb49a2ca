/*
 * Tries blade lengths from long to short in half-unit steps and samples the fall of each. The
 * blade turns from upright in steps of one degree until a sampled point lies below the floor's
 * top, and its far end at that angle is the landing. Angles are measured from straight up, so sin
 * gives x and cos gives y.
 */
#include "game/app/LandingPlanner.h"

#include <cmath>
#include <numbers>

namespace game::app {

namespace {

constexpr float kAngleStep = 1.0f * std::numbers::pi_v<float> / 180.0f;
constexpr float kSampleStep = 0.5f;
constexpr float kFootClearance = 1.0f;  // the blade's own foot stands on the floor
constexpr float kEdgeMargin = 1.5f;     // the hero needs floor this far either side
constexpr float kStepTolerance = 1.0f;

bool InsideFloor(const Terrain& terrain, engine::Vec2 p) {
    const auto floor = terrain.floorAt(p.x);
    return floor && p.y < *floor;
}

bool InFail(const Terrain& terrain, engine::Vec2 p) {
    for (const Box2& box : terrain.fail) {
        if (box.Contains(p)) return true;
    }
    return false;
}

}  // namespace

std::optional<engine::Vec2> RestingTip(const Terrain& terrain, engine::Vec2 foot, float length) {
    // Runs past the horizontal almost to straight down, so a floor lower than the foot can still
    // be met.
    for (float angle = kAngleStep; angle < std::numbers::pi_v<float>; angle += kAngleStep) {
        const engine::Vec2 dir{std::sin(angle), std::cos(angle)};
        for (float s = kFootClearance; s <= length; s += kSampleStep) {
            if (InsideFloor(terrain, {foot.x + dir.x * s, foot.y + dir.y * s})) {
                return engine::Vec2{foot.x + dir.x * length, foot.y + dir.y * length};
            }
        }
    }
    return std::nullopt;
}

bool SafeLanding(const Terrain& terrain, engine::Vec2 foot, float length) {
    const auto tip = RestingTip(terrain, foot, length);
    if (!tip) return false;
    const auto floor = terrain.floorAt(tip->x);
    if (!floor) return false;
    for (const float dx : {-kEdgeMargin, kEdgeMargin}) {
        const auto beside = terrain.floorAt(tip->x + dx);
        if (!beside || std::abs(*beside - *floor) > kStepTolerance) return false;
    }
    // The hero rides the arc and then drops from the tip to the floor below it.
    const float radius = length;
    // x comes first because the angle is taken from upright: a tip level with the foot and ahead
    // of it gives a quarter turn.
    const float rest = std::atan2(tip->x - foot.x, tip->y - foot.y);
    for (float angle = 0; angle <= rest; angle += kAngleStep) {
        if (InFail(terrain, {foot.x + std::sin(angle) * radius, foot.y + std::cos(angle) * radius})) return false;
    }
    // A tip resting below the floor's top starts at the floor's height, so at least that one point
    // is checked.
    for (float y = std::max(tip->y, *floor); y >= *floor - 0.01f; y -= kSampleStep) {
        if (InFail(terrain, {tip->x, y})) return false;
    }
    return !InFail(terrain, {tip->x, *floor + 0.5f});
}

Landing PlanBlade(const Terrain& terrain, engine::Vec2 foot, float minLength, float maxLength) {
    for (float length = maxLength; length >= minLength; length -= 0.5f) {
        if (SafeLanding(terrain, foot, length)) return {length, *RestingTip(terrain, foot, length), true};
    }
    // No length passed: the tip is simply the shortest blade laid flat, and safe is false.
    return {minLength, {foot.x + minLength, foot.y}, false};
}

}  // namespace game::app
