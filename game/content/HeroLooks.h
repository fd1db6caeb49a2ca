#pragma once
// The hero's looks, each built into an empty part object: the default figure's nine hats, heads and
// bodies, and the fifteen exclusive figures (whole looks, in the order of their names in the texts).
#include <array>

#include "engine/core/SceneObject.h"

namespace game::content {

inline constexpr int kHatCount = 9;
inline constexpr int kHeadCount = 9;
inline constexpr int kBodyCount = 9;
inline constexpr int kExclusiveSkinCount = 15;
inline constexpr std::array<const char*, kExclusiveSkinCount> kExclusiveSkinNames = {
    "Rocker", "Knight", "Soldier", "Samurai", "Spy", "Astronaut", "Superhero", "Vampire",
    "Monk", "Druid", "Dj", "MetalMan", "WingsMan", "Pirate", "Policeman"};

void BuildHat(engine::SceneObject& hat, int index);
void BuildHead(engine::SceneObject& head, int index);
void BuildBody(engine::SceneObject& body, int index);
void BuildExclusiveSkin(engine::SceneObject& figure, int index);

}  // namespace game::content
