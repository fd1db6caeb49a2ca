/*
 * Restarts the active scene on the spot, and splits any other scene change in two: StartAsyncLoad
 * loads in the background, and LoadScene only lets that load go live.
 */
#include "packages/screens/LunaVexLevelManager.h"

namespace packages::screens {

void LunaVexLevelManager::ReloadScene(const std::string& /*adName*/) {
    const engine::Scene* active = engine::Scenes().ActiveScene();
    if (!active) {
        engine::Log::Warning("ReloadScene: no active scene");
        return;
    }
    engine::Scenes().LoadScene(active->Name(), engine::LoadMode::Single);
}

void LunaVexLevelManager::StartAsyncLoad(const std::string& sceneName) {
    _asyncOperation = engine::Scenes().LoadSceneAsync(sceneName, engine::LoadMode::Single);
    _asyncOperation->allowSceneActivation = false;
}

// The name is ignored: the scene that appears is the one last given to StartAsyncLoad.
void LunaVexLevelManager::LoadScene(const std::string& /*sceneName*/) {
    if (!_asyncOperation) {
        engine::Log::Warning("LoadScene: no background load was started");
        return;
    }
    _asyncOperation->allowSceneActivation = true;
}

}  // namespace packages::screens
