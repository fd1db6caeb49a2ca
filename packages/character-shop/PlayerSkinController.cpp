/*
 * Switches a part list to one object: the index is checked first, then the whole list is hidden
 * and that entry activated, so a bad index stops before anything changes.
 */
#include "packages/character-shop/PlayerSkinController.h"

#include "engine/core/Log.h"
#include "packages/diagnostics/Utils.h"

namespace packages::character_shop {

void PlayerSkinController::UpdatePlayerSkin(const PartList& list) {
    for (const auto& part : list) {
        // Empty references are skipped, so a list may have gaps as long as none is chosen.
        if (engine::SceneObject* object = part.Get()) object->SetActive(false);
    }
}

engine::Ref<engine::SceneObject> PlayerSkinController::Show(const PartList& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) {
        diagnostics::Utils::LogAndCrash(engine::Cat("PlayerSkinController: no ", what, " ", index, " among ", list.size()));
    }
    UpdatePlayerSkin(list);
    engine::SceneObject& shown = *list[static_cast<std::size_t>(index)];
    shown.SetActive(true);
    return engine::Ref<engine::SceneObject>(&shown);
}

}  // namespace packages::character_shop
