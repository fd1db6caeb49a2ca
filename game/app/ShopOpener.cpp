#include "game/app/ShopOpener.h"

#include "engine/core/SceneObject.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/LunaVexScreensName.h"

namespace game::app {

ShopOpener::Open ShopOpener::OpeningFor(const std::string& value) {
    using packages::screens::LunaVexScreensManager;
    // The shop screen shows the content chosen before the screens were built (--shop-screen).
    if (value == "shelf" || value == "character") return [](LunaVexScreensManager& screens) { screens.ShowShopScreen(); };
    return nullptr;
}

void ShopOpener::OnEndFrame() {
    if (_done || !_open) return;
    auto* screens = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>();
    const engine::SceneObject* start = screens ? screens->Root(packages::screens::LunaVexScreensName::Start) : nullptr;
    const engine::SceneObject* shopButton = start ? start->FindDescendant("Button_Shop") : nullptr;
    if (shopButton == nullptr || !shopButton->ActiveInHierarchy()) {
        _framesShown = 0;
        return;
    }
    // Once the start screen has settled, as a player would tap the shop button.
    if (++_framesShown < SettleFrames) return;
    _done = true;
    _open(*screens);
}

}  // namespace game::app
