#pragma once
// The reaction face the level shows after the hero passes a group of cubes: a smile when most of it was
// cut, a glum face otherwise. It pops up in the top of the view and goes again.
#include "engine/core/SceneObject.h"

namespace game::content {

// The face, with its emojiHandler, as a child of `camera`.
engine::SceneObject& EmojiFace(engine::SceneObject& camera);

}  // namespace game::content
