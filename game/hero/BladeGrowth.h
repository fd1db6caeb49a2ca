#pragma once
// The geometry of a growing blade: whether one more step fits under the cap, where its foot stands, and
// how the shaft and its far-end marker follow the length.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game::level {

struct BladeGrowth {
    static constexpr engine::Vec3 ShaftScale{0.8f, 1.0f, 0.2f};

    static bool CanGrowStep(float currentLong, float rate, float maxLong) { return currentLong + rate < maxLong; }
    // On the floor when the hero stands close above it; otherwise `contact` below the hero.
    static float FootY(float heroY, float floorY, float contact) {
        return heroY - floorY < contact ? floorY : heroY - contact;
    }
    // The shaft spans the length from the foot; the far-end marker sits on top, where the blade's angle
    // tests look for the blade's real end.
    static void FitShaft(engine::SceneObject& shaft, engine::SceneObject* end, float length);
    // A shaft of no length at the start of a growth, its far end back on the foot.
    static void ResetShaft(engine::SceneObject& shaft, engine::SceneObject* end, float offsetY);
};

}  // namespace game::level
