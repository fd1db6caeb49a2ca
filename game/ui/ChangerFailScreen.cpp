/*
 * Decides once, in Awake, whether the final-screen chooser beside it is told to show mission
 * complete, using the current level and two configuration values. Chooser, level map and
 * configuration are fetched in turn; the first one missing is logged and ends Awake with the
 * chooser untouched.
 */
#include "game/ui/ChangerFailScreen.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ui/ILevelMap.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/final/ChoosingFinalScreenMono.h"

namespace game::ui {

// A non-zero option moves the screen one level earlier. If the step were 5, option 0 would accept
// level 5, and option 1 level 4, as 4 + 1 = 5. Level 0 passes with option 0, since 0 leaves no
// remainder.
bool ChangerFailScreen::ShowMissionComplete(bool locationFinishedScreenEnabled, int vipScreenOptionIndex, int currentLevel) {
    if (!locationFinishedScreenEnabled) return false;
    if (vipScreenOptionIndex != 0) return (currentLevel + 1) % CrystalRushStep == 0;
    return currentLevel % CrystalRushStep == 0;
}

void ChangerFailScreen::Awake() {
    auto* chooser = GetComponent<packages::screens::ChoosingFinalScreenMono>();
    if (chooser == nullptr) {
        engine::Log::Error("ChangerFailScreen: no ChoosingFinalScreenMono beside it");
        return;
    }
    const engine::SceneObject* manager = engine::Find(GameManagerName);
    const engine::Ref<ILevelMap> map = manager ? manager->GetInterface<ILevelMap>() : nullptr;
    if (!map) {
        engine::Log::Error("MapBuilder is null");
        return;
    }
    std::shared_ptr<packages::remoteconfig::LunavexConfig> config;
    // A standard exception and a null result are handled alike, so a failed configuration is
    // logged and does not escape from Awake.
    try {
        config = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("LunavexConfig is null: ", e.what()));
        return;
    }
    if (!config) {
        engine::Log::Error("LunavexConfig is null");
        return;
    }
    chooser->IsShowMissionComplete(
        ShowMissionComplete(config->LocationFinishedScreenEnabled(), config->VipScreenOptionIndex(), map->CurrentLevel()));
}

}  // namespace game::ui
