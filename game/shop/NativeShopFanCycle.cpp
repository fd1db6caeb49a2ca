/*
 * Adds DegreesPerStep of yaw per fixed step: 36 steps make a full turn.
 */
#include "game/shop/NativeShopFanCycle.h"

#include "engine/core/SceneObject.h"

namespace game::shop {

void NativeShopFanCycle::FixedUpdate() { Object().Rotate({0, DegreesPerStep, 0}); }

}  // namespace game::shop
