#pragma once
// The physics layers of the game. The hero control sets, at start, which pairs never collide: the blade
// with left-behind blades, the hero with either, and cut pieces with each other.

namespace game::level::layers {

inline constexpr int Default = 0;
inline constexpr int Blade = 1;
inline constexpr int Garbage = 2;   // blades left behind, and the anchor the blade hinges on
inline constexpr int Hero = 4;
inline constexpr int CutPiece = 8;  // cut cubes and pick-ups knocked loose

}  // namespace game::level::layers
