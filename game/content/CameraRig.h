#pragma once
// The camera rig "CameraHolder": the rig follows the hero, its head "CameraHead" holds the main
// camera, and "LookTarget" turns towards the hero for the finish.
#include "engine/core/SceneObject.h"

namespace game::content {

engine::SceneObject& BuildCameraRig(engine::SceneObject& hero);

}  // namespace game::content
