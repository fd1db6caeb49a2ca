#pragma once
// The aim bar of the finish: a strip across the lower screen whose handle swings from end to end; a
// tap on the strip stops it. Inactive until the hero's final height.
#include "engine/core/SceneObject.h"

namespace game::content {

inline constexpr float AimBarHalfWidth = 400;   // the handle's anchored x at either end
inline constexpr float AimBarCentreY = 560;     // canvas units from the bottom of the 1080 × 1920 layout
inline constexpr float AimSwingSeconds = 1.2f;  // one full swing, end to end and back

engine::SceneObject& AimBar();

}  // namespace game::content
