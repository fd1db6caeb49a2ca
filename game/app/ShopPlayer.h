#pragma once
// What the autoplay bot does in the native shop of a shop level, decided from what is on the screen: in
// the offers it buys the first offer whose price the diamond counter covers, else takes the first offer
// shown for a video; in the cases it opens one for free and the others for videos; then it leaves by
// the continue button. Each frame it names the button to tap, or none while it waits (for a video to end,
// a case to open).
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::app {

class ShopPlayer {
public:
    static constexpr const char* OfferBuy = "Button_Buy";
    static constexpr const char* OfferVideo = "Button_Video";
    static constexpr const char* CaseFree = "Button_OpenFree";
    static constexpr const char* CaseVideo = "Button_OpenVideo";
    static constexpr const char* ExitOffers = "Button_ExitBlades";
    static constexpr const char* ExitCases = "Button_ExitCases";
    // How long it waits for a case or a video before it gives up on it and leaves.
    static constexpr int PatienceFrames = 60 * 40;

    // The button to tap now under the shop's root, or null to wait.
    engine::SceneObject* Next(engine::SceneObject& shop);
    void Reset();

private:
    engine::SceneObject* Offers(engine::SceneObject& segment);
    engine::SceneObject* Cases(engine::SceneObject& segment);

    bool _bought = false;
    int _waited = 0;
    std::vector<engine::Ref<engine::SceneObject>> _tapped;
};

// The first element of that name that a player can see under root: a screen may hold several
// variants of one layout, only one of them shown.
engine::SceneObject* VisibleDescendant(engine::SceneObject* root, std::string_view name);
// A player taps only what has faded in: every canvas group above the object is nearly opaque.
bool Opaque(const engine::SceneObject& object);
// Whether a player can press the object now: shown, a button that takes presses, laid out on the screen.
bool Pressable(const engine::SceneObject* object);
// A whole number as a text shows it ("1 250" and "1250" alike); -1 when the text shows none.
int ShownNumber(const engine::SceneObject* textObject);
// The number the global diamond counter shows; -1 when there is none.
int ShownDiamonds();

}  // namespace game::app
