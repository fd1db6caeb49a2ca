/*
 * Adds the screens scene to those already open, checking by name first so that enabling again
 * loads no second copy.
 */
#include "game/level/LoadingScenesComponent.h"

#include "engine/core/World.h"

namespace game::level {

void LoadingScenesComponent::OnEnable() {
    engine::SceneManager& scenes = engine::Scenes();
    if (scenes.GetSceneByName(ScreenSceneName) != nullptr) return;
    scenes.LoadScene(ScreenSceneName, engine::LoadMode::Additive);
}

}  // namespace game::level
