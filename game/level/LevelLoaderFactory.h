#pragma once
// Where components find the level store: on the scene object "LevelCompositionLoader".
#include "engine/core/Ref.h"
#include "game/level/LevelLoader.h"

namespace game::level {

inline constexpr const char* LevelCompositionLoaderObject = "LevelCompositionLoader";

class LevelLoaderFactory {
public:
    // Throws engine::NullReferenceError when the object or its store is missing.
    static LevelLoader& Find();
};

}  // namespace game::level
