#pragma once
// Who touched an obstacle: the hero (its control is on the touching object) or the blade (its root, with
// the blade component, is the touching object or above it).
#include "engine/core/SceneObject.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::obstacles {

inline level::Control* HeroOf(const engine::SceneObject& object) { return object.GetComponent<level::Control>(); }
inline level::Stick* BladeOf(const engine::SceneObject& object) { return object.GetComponentInParent<level::Stick>(); }

}  // namespace game::obstacles
