/*
 * Resolves a level's composition through a chain of overloads: a reference gives its loaded asset,
 * the asset its scene object, and the object's LevelCompositionHolder the composition. An asset of
 * another kind or an object without a holder ends in an AssertionError.
 */
#include "game/level/AssetReferenceExtensions.h"

#include "game/level/AssertionError.h"
#include "game/level/LevelCompositionHolder.h"

namespace game::level {

LevelCompositionPtr AssetReferenceExtensions::ToLevelComposition(const engine::AssetReference& reference) {
    return ToLevelComposition(reference.LoadedAsset());
}

LevelCompositionPtr AssetReferenceExtensions::ToLevelComposition(const engine::SceneObject& levelObject) {
    const auto* holder = levelObject.GetComponent<LevelCompositionHolder>();
    if (!holder) {
        throw AssertionError("The object " + levelObject.Name() + " does not have the LevelCompositionHolder attached.");
    }
    return holder->Composition();
}

LevelCompositionPtr AssetReferenceExtensions::ToLevelComposition(const engine::AssetPtr& loadResult) {
    // A dynamic_cast of a null pointer yields null, so an empty load result throws the same error
    // as a wrong asset type.
    const auto* object = dynamic_cast<const engine::ObjectAsset*>(loadResult.get());
    if (!object) throw AssertionError("The asset is not a game object.");
    return ToLevelComposition(object->Object());
}

}  // namespace game::level
