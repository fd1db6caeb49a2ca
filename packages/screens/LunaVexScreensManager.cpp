#include "packages/screens/LunaVexScreensManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/rewards/KeysPanel.h"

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

void LunaVexScreensManager::AddChestRoomKey() {
    if (auto* panel = engine::FindObjectOfType<rewards::KeysPanel>()) {
        panel->SetNewKey();
        return;
    }
    // No panel on screen: the key is still the player's.
    auto* wrapper = GetComponent<BaseGameWrapper>();
    (wrapper ? *wrapper : Object().AddComponent<BaseGameWrapper>()).SetChestRoomKeysAmount(1);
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
