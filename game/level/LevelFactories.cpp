/*
 * Finds the level store and the next-level chooser, both on one scene object, and returns them as
 * their interfaces. The lookup runs anew on each call and nothing is kept here, so a missing
 * object or component throws at the caller that asked for it.
 */
#include "engine/core/World.h"
#include "game/level/LevelCompositionLoader.h"
#include "game/level/LevelLoaderFactory.h"
#include "game/level/NextLevelPreLoadComponent.h"
#include "game/level/NextLevelPreloadFactory.h"

namespace game::level {

namespace {

engine::SceneObject& StoreObject() {
    engine::SceneObject* object = engine::Find(LevelCompositionLoaderObject);
    if (!object) throw engine::NullReferenceError("No scene object \"LevelCompositionLoader\"");
    return *object;
}

}  // namespace

LevelLoader& LevelLoaderFactory::Find() {
    auto* store = StoreObject().GetComponent<LevelCompositionLoader>();
    if (!store) throw engine::NullReferenceError("\"LevelCompositionLoader\" has no LevelCompositionLoader");
    return *store;
}

NextLevelPreload& NextLevelPreloadFactory::Find() {
    auto* chooser = StoreObject().GetComponent<NextLevelPreLoadComponent>();
    if (!chooser) throw engine::NullReferenceError("\"LevelCompositionLoader\" has no NextLevelPreLoadComponent");
    return *chooser;
}

}  // namespace game::level
