#pragma once
// The stars (1 to 3) of the level last played, kept in "ResultLevelStars" and never reset between levels;
// 0 before any level has earned a star.
#include "engine/storage/Preferences.h"

namespace game::level {

class ResultStarsWrapper {
public:
    static constexpr const char* ResultLevelStarsPrefs = "ResultLevelStars";
    static int GetResultLevelStars() { return engine::Preferences::GetInt(ResultLevelStarsPrefs, 0); }
};

}  // namespace game::level
