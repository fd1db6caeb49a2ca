#include "game/app/StartupScene.h"

#include "engine/core/Core.h"
#include "packages/diagnostics/FPSSettings.h"

namespace game::app {

void RegisterStartupScene() {
    engine::SceneManager::Register(kStartupScene, [](engine::Scene& scene) {
        auto& settings = scene.CreateObject("FPSSettings");
        settings.AddComponent<packages::diagnostics::FPSSettings>();
    });
}

}  // namespace game::app
