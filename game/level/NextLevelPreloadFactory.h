#pragma once
// Where components find the next-level chooser: beside the level store on "LevelCompositionLoader".
#include "game/level/NextLevelPreload.h"

namespace game::level {

class NextLevelPreloadFactory {
public:
    // Throws engine::NullReferenceError when the object or its chooser is missing.
    static NextLevelPreload& Find();
};

}  // namespace game::level
