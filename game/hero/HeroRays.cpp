/*
 * Answers two questions about the hero's surroundings with short fans of rays along x, keeping no
 * state between calls. ProbeFloor stops at the first floor, CeilingClose at the first near hit.
 */
#include "game/hero/HeroRays.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game::level {

namespace {

constexpr float kFloorRayOffsets[] = {-2.0f, -1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f};
constexpr float kCeilingRayOffsets[] = {-2.0f, -1.0f, 0.0f, 1.0f};
constexpr float kCeilingRayHeight = 4.0f;

// "Danger" and "Untagged" count at any distance, "Ground" only below 5.3: ground at 6.0 is no
// floor.
bool IsFloorTag(const engine::SceneObject& object, float distance) {
    return (distance < HeroRays::FloorContactYDistance && object.CompareTag("Ground")) || object.CompareTag("Danger") ||
           object.CompareTag("Untagged");
}

}  // namespace

FloorProbe HeroRays::ProbeFloor(engine::Vec3 hero, std::uint32_t mask) {
    FloorProbe probe;
    engine::RaycastHit hit;
    for (const float dx : kFloorRayOffsets) {
        if (!engine::Physics::Raycast({hero.x + dx, hero.y, hero.z}, engine::Vec3::Down(), hit, engine::Physics::kInfinity,
                                      mask)) {
            continue;
        }
        const engine::SceneObject* object = hit.Object();
        if (object != nullptr && IsFloorTag(*object, hit.distance)) {
            probe.floorY = hit.point.y;
            return probe;
        }
        // Stays set even if a later ray finds a floor, so a result can carry both blockedFirst and
        // floorY.
        probe.blockedFirst = true;
    }
    return probe;
}

bool HeroRays::CeilingClose(engine::Vec3 hero, std::uint32_t mask) {
    engine::RaycastHit hit;
    for (const float k : kCeilingRayOffsets) {
        // Rays start 4 above the hero and reach 2 further: with hero.y at 10, only a ceiling
        // between 14 and 16 counts.
        const engine::Vec3 origin{hero.x + k, hero.y + kCeilingRayHeight, hero.z};
        if (engine::Physics::Raycast(origin, engine::Vec3::Up(), hit, CeilingSearchDistance, mask) &&
            hit.distance < CeilingSearchDistance) {
            return true;
        }
    }
    return false;
}

}  // namespace game::level
