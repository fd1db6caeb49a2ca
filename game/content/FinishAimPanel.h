#pragma once
// The aim panel of the finale finishes ("FinishAimPanel"): a gauge over the lower screen whose arrow
// swings between −60° and 60°; a tap anywhere on the panel stops it. Hidden until a finale activates it.
#include "engine/core/SceneObject.h"

namespace game::content {

inline constexpr float AimPanelCentreY = 620;   // canvas units from the bottom of the 1080 × 1920 layout
inline constexpr float AimPanelHalfWidth = 420;
inline constexpr float AimArrowSwingSeconds = 1.6f;  // −60° to 60° and back
inline constexpr float AimArrowLength = 260;

engine::SceneObject& FinishAimPanel();

}  // namespace game::content
