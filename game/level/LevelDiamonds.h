#pragma once
// The diamonds picked up in the current level, kept in the preference store: the pick-ups add to it and
// the multiplier finishes pay it out.

namespace game::level {

inline constexpr const char* LevelDiamondsPrefs = "LevelDiamonds";

}  // namespace game::level
