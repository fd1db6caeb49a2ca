#include "game/hero/BladeGrowth.h"

#include "engine/core/SceneObject.h"

namespace game::level {

void BladeGrowth::FitShaft(engine::SceneObject& shaft, engine::SceneObject* end, float length) {
    shaft.SetLocalPosition({0, length * 0.5f, 0});
    shaft.SetLocalScale({ShaftScale.x, length, ShaftScale.z});
    if (end != nullptr) end->SetLocalPosition({0, length, 0});
}

void BladeGrowth::ResetShaft(engine::SceneObject& shaft, engine::SceneObject* end, float offsetY) {
    shaft.SetLocalPosition({0, offsetY, 0});
    shaft.SetLocalScale({ShaftScale.x, 0, ShaftScale.z});
    // Left at the last blade's length (or where a break put it) the far end would stand above the hero.
    if (end != nullptr) end->SetLocalPosition({});
}

}  // namespace game::level
