#pragma once
// How long a blade the bot grows: the blade turns forward about its foot until some point of it meets
// the floor, the hero riding its far end; the planner picks the longest blade whose far end then sits
// over safe floor, clear of every "Fail" box on the way down.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace game::app {

struct Box2 {
    engine::Vec2 min, max;
    bool Contains(engine::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Terrain {
    // Top of the solid floor at x, or nothing (no floor below).
    std::function<std::optional<float>(float x)> floorAt;
    std::vector<Box2> fail;
};

struct Landing {
    float length = 0;
    engine::Vec2 tip;
    bool safe = false;
};

// Where the far end of a blade of this length comes to rest, or nothing when it never meets a floor.
std::optional<engine::Vec2> RestingTip(const Terrain& terrain, engine::Vec2 foot, float length);
bool SafeLanding(const Terrain& terrain, engine::Vec2 foot, float length);
// The longest safe blade in [minLength, maxLength]; the shortest one when none is safe.
Landing PlanBlade(const Terrain& terrain, engine::Vec2 foot, float minLength, float maxLength);

}  // namespace game::app
