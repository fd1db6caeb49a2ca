/*
 * Passes a part index to the CustomGameState on the scene's skin root, then saves the kind of
 * figure chosen: 0 after a hat, head or body, 1 after an exclusive skin. The preference is written
 * after the part call, so a missing root stops the operation before the saved value changes.
 */
#include "packages/character-shop/SkinPartReceiver.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "packages/character-shop/CustomGameState.h"
#include "packages/diagnostics/Utils.h"

namespace packages::character_shop {

CustomGameState& SkinPartReceiver::GetGameState() {
    // Looked up afresh on each call, so no reference to an earlier scene's root is kept.
    engine::SceneObject* root = engine::Find(SkinControllerName);
    CustomGameState* state = root ? root->GetComponent<CustomGameState>() : nullptr;
    if (!state) diagnostics::Utils::LogAndCrash("SkinPartReceiver: no CustomGameState on \"PlayerSkin\" in the scene");
    return *state;
}

void SkinPartReceiver::UpdatePlayerHatComponent(int index) {
    GetGameState().UpdatePlayerHatComponent(index);
    engine::Preferences::SetInt(CurrentSkinPrefs, 0);
}

void SkinPartReceiver::UpdatePlayerHeadComponent(int index) {
    GetGameState().UpdatePlayerHeadComponent(index);
    engine::Preferences::SetInt(CurrentSkinPrefs, 0);
}

void SkinPartReceiver::UpdatePlayerBodyComponent(int index) {
    GetGameState().UpdatePlayerBodyComponent(index);
    engine::Preferences::SetInt(CurrentSkinPrefs, 0);
}

void SkinPartReceiver::UpdatePlayerExclusiveComponent(int index) {
    GetGameState().UpdatePlayerExclusiveComponent(index);
    engine::Preferences::SetInt(CurrentSkinPrefs, 1);
}

}  // namespace packages::character_shop
