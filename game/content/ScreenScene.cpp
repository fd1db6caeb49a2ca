#include "game/content/ScreenScene.h"

#include "engine/core/SceneObject.h"
#include "game/level/SprintsLayoutTypes.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"

namespace game::content {

void RegisterScreenLayoutTypes() {
    packages::screens::RegisterScreensLayoutTypes();
    game::level::RegisterSprintsLayoutTypes();
}

void BuildScreenScene(engine::Scene&) {
    RegisterScreenLayoutTypes();
    packages::screens::ScreenLayout::BuildScene(ScreenSceneName);
}

void RegisterScreenScene() { engine::SceneManager::Register(ScreenSceneName, BuildScreenScene); }

}  // namespace game::content
