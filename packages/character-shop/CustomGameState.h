#pragma once
// The hero's skin root ("PlayerSkin"): the default figure, built of a body, a head and a hat chosen
// apart, and the exclusive figure, a whole look that replaces it. Which one shows at a scene start is
// the saved skin type; the parts follow from the products' events fired after it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace packages::character_shop {

class PlayerSkinController;

class CustomGameState final : public engine::Behaviour {
public:
    static constexpr const char* CurrentSkinPrefs = "CurrentPlayerSkinType";
    // The layer only the shop's preview cameras draw.
    static constexpr int InterfaceLayer = 5;

    engine::Ref<engine::SceneObject> defaultPlayerSkin;
    engine::Ref<engine::SceneObject> exclusivePlayerSkin;

    void Start() override;

    // Shows the default figure with part `index` of its list.
    void UpdatePlayerHatComponent(int index);
    void UpdatePlayerHeadComponent(int index);
    void UpdatePlayerBodyComponent(int index);
    // Shows the exclusive figure with entry `index`.
    void UpdatePlayerExclusiveComponent(int index);

    // 1 shows the exclusive figure, 0 the default one; other values change nothing.
    void EnableTargetSkin(int index);
    void EnableDefaultController(bool enabled);
    void EnableExclusiveController(bool enabled);
    // Puts everything under the two figures on the interface layer (preview copies).
    void ChangeChildLayout();

private:
    PlayerSkinController& Controller(const engine::Ref<engine::SceneObject>& figure) const;
    void ShowDefault();
};

}  // namespace packages::character_shop
