#pragma once
// The fixed pieces of every map: the start block, the ground cube the strips are made of, the three
// billboards, the digit templates of "DigitsSegments" and stand-in finishes.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/level/StartLevelDigits.h"

namespace game::content {

using level::DigitsSegmentsFolder;
inline constexpr float StartBlockLength = 14;
inline constexpr float GroundCubeDepth = 30;

const engine::Template& StartBlock();
// Pivot at its top left edge, so scaling along x runs the strip forward from where it is placed.
const engine::Template& GroundCube();
// A flat finish road of the given length; stands in for the finish templates that are not built yet.
engine::Template PlaceholderFinish(const std::string& name, float length = 40);
// One advertising board on two posts, at the origin until the map builder moves it.
engine::SceneObject& Billboard(const std::string& name);

// "Digit-0" … "Digit-9", registered in digit order, once per run.
void RegisterDigitsSegments();

}  // namespace game::content
