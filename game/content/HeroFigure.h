#pragma once
// The hero's look: the skin root "PlayerSkin" under the hero, holding the default figure "DefaultSkin"
// whose children are one body ("Body_0", with the limbs), one head ("Head_0") and one hat ("Hat_0").
// Visual only: no colliders, so the hero's physics is the capsule's alone.
#include "engine/core/SceneObject.h"

namespace game::content {

inline constexpr const char* PlayerSkinName = "PlayerSkin";
inline constexpr const char* DefaultSkinName = "DefaultSkin";

// The figure stands with its soles `feet` below the hero's origin.
engine::SceneObject& BuildHeroFigure(engine::SceneObject& hero, float feet);

}  // namespace game::content
