#include "packages/screens/LunaVexScreensManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "packages/screens/BaseGameWrapper.h"

namespace packages::screens {

void LunaVexScreensManager::ShowFailScreen() {
    _shown = ShownScreen::Fail;
    if (autoContinue) StartRoutine(ContinueAfter(false));
}

void LunaVexScreensManager::ShowFinalScreen() {
    _shown = ShownScreen::Final;
    if (autoContinue) StartRoutine(ContinueAfter(true));
}

void LunaVexScreensManager::ShowVipLevelScreen(int optionIndex) {
    _shown = ShownScreen::VipLevel;
    _vipOptionIndex = optionIndex;
}

engine::Routine LunaVexScreensManager::ContinueAfter(bool nextLevel) {
    co_await engine::Seconds(StandInButtonDelay);
    if (nextLevel) {
        auto* wrapper = GetComponent<BaseGameWrapper>();
        (wrapper ? *wrapper : Object().AddComponent<BaseGameWrapper>()).SetNextLevel();
    }
    engine::SceneManager& scenes = engine::Scenes();
    const engine::Scene* active = scenes.ActiveScene();
    if (active == nullptr) {
        engine::Log::Error("LunaVexScreensManager: no active scene to reload");
        co_return;
    }
    scenes.LoadScene(active->Name());
}

}  // namespace packages::screens
