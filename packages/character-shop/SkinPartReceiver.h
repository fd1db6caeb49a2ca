#pragma once
// The receiver of the skin products' events: it finds the hero's skin root by name when called, shows
// the part and remembers which figure was chosen last. It keeps nothing, so its operations are static.

namespace packages::character_shop {

class CustomGameState;

class SkinPartReceiver final {
public:
    static constexpr const char* CurrentSkinPrefs = "CurrentPlayerSkinType";
    static constexpr const char* SkinControllerName = "PlayerSkin";

    static void UpdatePlayerHatComponent(int index);
    static void UpdatePlayerHeadComponent(int index);
    static void UpdatePlayerBodyComponent(int index);
    static void UpdatePlayerExclusiveComponent(int index);

    // The skin root of the scene; its absence is a fault of the scene (fatal).
    static CustomGameState& GetGameState();
};

}  // namespace packages::character_shop
