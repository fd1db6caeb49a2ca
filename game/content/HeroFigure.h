#pragma once
// The hero's look: the skin root "PlayerSkin" under the hero (tagged "PlayerSkin", with the
// `CustomGameState`), holding the default figure "DefaultSkin" (nine bodies "Body_<i>", heads "Head_<i>"
// and hats "Hat_<i>", one of each shown) and the exclusive figure "ExclusiveSkin" (fifteen whole looks,
// one shown). Visual only: no colliders, so the hero's physics is the capsule's alone.
#include "engine/core/SceneObject.h"

namespace game::content {

inline constexpr const char* PlayerSkinName = "PlayerSkin";
inline constexpr const char* PlayerSkinTag = "PlayerSkin";
inline constexpr const char* DefaultSkinName = "DefaultSkin";
inline constexpr const char* ExclusiveSkinName = "ExclusiveSkin";

// The figure stands with its soles `feet` below the hero's origin.
engine::SceneObject& BuildHeroFigure(engine::SceneObject& hero, float feet);

}  // namespace game::content
