#pragma once
// The stars (1 to 3) of the level being played or last played, kept in "ResultLevelStars". A level
// starts at 0, so a level without stars never reports, shows or pays an earlier level's stars.
#include "engine/storage/Preferences.h"

namespace game::ui {

class ResultStarsWrapper {
public:
    static constexpr const char* ResultLevelStarsPrefs = "ResultLevelStars";
    static int GetResultLevelStars() { return engine::Preferences::GetInt(ResultLevelStarsPrefs, 0); }
    static void SetResultLevelStars(int value) { engine::Preferences::SetInt(ResultLevelStarsPrefs, value); }
};

}  // namespace game::ui
