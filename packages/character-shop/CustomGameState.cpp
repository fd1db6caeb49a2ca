/*
 * Switches the hero between two figure objects and passes part indexes to the PlayerSkinController
 * on the figure now showing. Start picks a figure from the saved skin type; each later part update
 * first switches figures and then sets the part, so the last update decides what is seen. Nothing
 * here writes the saved type back.
 */
#include "packages/character-shop/CustomGameState.h"

#include <stdexcept>

#include "engine/storage/Preferences.h"
#include "packages/character-shop/PlayerSkinController.h"

namespace packages::character_shop {

namespace {

// Walks the whole subtree depth first; the object passed in keeps its own layer.
void SetLayerBelow(engine::SceneObject& object, int layer) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        child.SetLayer(layer);
        SetLayerBelow(child, layer);
    }
}

}  // namespace

// A missing preference reads as 0, the default figure; a saved value other than 0 or 1 leaves both
// figures as they were.
void CustomGameState::Start() { EnableTargetSkin(engine::Preferences::GetInt(CurrentSkinPrefs, 0)); }

void CustomGameState::EnableTargetSkin(int index) {
    if (index == 1) {
        EnableDefaultController(false);
        EnableExclusiveController(true);
    } else if (index == 0) {
        // The outgoing figure goes off before the other comes on, so the switch does not show both
        // at once.
        EnableExclusiveController(false);
        EnableDefaultController(true);
    }
}

void CustomGameState::EnableDefaultController(bool enabled) {
    if (engine::SceneObject* figure = defaultPlayerSkin.Get()) figure->SetActive(enabled);
}

void CustomGameState::EnableExclusiveController(bool enabled) {
    if (engine::SceneObject* figure = exclusivePlayerSkin.Get()) figure->SetActive(enabled);
}

PlayerSkinController& CustomGameState::Controller(const engine::Ref<engine::SceneObject>& figure) const {
    PlayerSkinController* controller = figure ? figure->GetComponent<PlayerSkinController>() : nullptr;
    // An empty reference or a figure without the controller throws, and by then the callers have
    // already switched figures.
    if (!controller) throw std::invalid_argument("modelController");
    return *controller;
}

void CustomGameState::ShowDefault() { EnableTargetSkin(0); }

void CustomGameState::UpdatePlayerHatComponent(int index) {
    ShowDefault();
    Controller(defaultPlayerSkin).SetCurrentHatObject(index);
}

void CustomGameState::UpdatePlayerHeadComponent(int index) {
    ShowDefault();
    Controller(defaultPlayerSkin).SetCurrentHeadObject(index);
}

void CustomGameState::UpdatePlayerBodyComponent(int index) {
    ShowDefault();
    Controller(defaultPlayerSkin).SetCurrentBodyObject(index);
}

void CustomGameState::UpdatePlayerExclusiveComponent(int index) {
    EnableTargetSkin(1);
    Controller(exclusivePlayerSkin).SetCurrentExclusiveObject(index);
}

void CustomGameState::ChangeChildLayout() {
    // Each part is several meshes, so the layer goes down to them, not only to the parts.
    engine::SceneObject& self = Object();
    for (int i = 0; i < std::min(self.ChildCount(), 2); ++i) SetLayerBelow(self.Child(i), InterfaceLayer);
}

}  // namespace packages::character_shop
