#pragma once
// What the hero's rays see: the floor below (rays fanned along x, straight down, the first that meets
// a floor wins) and a ceiling close above the head. The hero control owns the state it sets from them.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace game::level {

struct FloorProbe {
    bool blockedFirst = false;    // a ray met something that is no floor before any met a floor
    std::optional<float> floorY;  // where the first floor was met
};

class HeroRays {
public:
    static constexpr float FloorContactYDistance = 5.3f;  // "Ground" counts as floor only this close
    static constexpr float CeilingSearchDistance = 2.0f;

    static FloorProbe ProbeFloor(engine::Vec3 hero, std::uint32_t mask);
    static bool CeilingClose(engine::Vec3 hero, std::uint32_t mask);
};

}  // namespace game::level
