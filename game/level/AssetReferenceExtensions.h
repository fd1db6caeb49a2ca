#pragma once
// The composition of a level object, from its asset reference, the object itself or a load result.
#include "engine/assets/AssetReference.h"
#include "game/level/LevelComposition.h"

namespace game::level {

class AssetReferenceExtensions {
public:
    static LevelCompositionPtr ToLevelComposition(const engine::AssetReference& reference);
    static LevelCompositionPtr ToLevelComposition(const engine::SceneObject& levelObject);
    static LevelCompositionPtr ToLevelComposition(const engine::AssetPtr& loadResult);
};

}  // namespace game::level
