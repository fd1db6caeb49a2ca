#include "game/app/ShopOpener.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace game::app {

void ShopOpener::OnEndFrame() {
    if (_opened) return;
    auto* manager = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>(true);
    const engine::SceneObject* start = manager ? manager->Root("StartScreen") : nullptr;
    _startFrames = start && start->ActiveSelf() ? _startFrames + 1 : 0;
    if (_startFrames < SettleFrames) return;
    _opened = true;
    if (_screen == "character") {
        manager->ShowShopScreen();
    } else {
        engine::Log::Warning("--open-shop " + _screen + ": this build opens only the character shop");
    }
}

}  // namespace game::app
