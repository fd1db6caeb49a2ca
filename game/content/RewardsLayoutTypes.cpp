/*
 * Registers a layout component that adds the chest room's sound player to an object and fills in
 * its five clips.
 */
#include "game/content/RewardsLayoutTypes.h"

#include "engine/core/SceneObject.h"
#include "game/content/SoundClips.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/rewards/ChestSoundControllers.h"

namespace game::content {

void RegisterRewardsLayoutTypes() {
    packages::screens::LayoutRegistry::Instance().AddComponent(
        "ChestRoomSoundController", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
            // This runs when a layout object is built, not at registration, so the clips are
            // fetched only then; the layout's JSON is ignored.
            auto& player = object.AddComponent<packages::screens::rewards::ChestRoomSoundController>();
            const SoundClips& clips = Clips();
            player.key = clips.key;
            player.openChest = clips.chestOpen;
            player.showPanel = clips.chestPanel;
            player.flash = clips.chestFlash;
            player.ShowSmallChest = clips.chestAppear;
        });
}

}  // namespace game::content
