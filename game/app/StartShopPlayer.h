#pragma once
// What the autoplay bot does on the start screen before a level, decided from what is on the screen:
// after a moment on the start screen, when the diamond counter covers the last price it saw on the
// shop's random unlock (or it has not looked yet), it opens the shop by the start screen's button;
// there, when the counter covers the price shown on the unlock button, it takes the random unlock,
// waits for the card that opens (its lock mark goes), taps that card and closes the shop; otherwise it
// only remembers the price and closes the shop. Once per load of the level. Each frame it names the
// button to tap, or none while it waits.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::app {

class StartShopPlayer {
public:
    static constexpr const char* ShopButton = "Button_Shop";
    static constexpr const char* UnlockButton = "UnlockButtonForDiamonds";
    static constexpr const char* CloseButton = "Button_CloseShop";
    static constexpr const char* LockMark = "LockedIcon";
    static constexpr int LookFrames = 60;             // the start screen, before deciding
    static constexpr int SettleFrames = 30;           // a screen or a card animation comes to rest
    static constexpr int PatienceFrames = 60 * 10;    // an unlock that never shows gives up

    // The button to tap now, or null to wait. `start` is the start screen's root, `shop` the shop
    // screen's; `Busy` says whether the bot should leave the level alone meanwhile.
    engine::SceneObject* Next(engine::SceneObject& start, engine::SceneObject& shop);
    bool Busy() const { return _step != Step::Idle && _step != Step::Done; }
    // A new load of the level: the shop may be visited again. The price seen is kept.
    void Reset();

private:
    enum class Step { Idle, Looking, Opening, Choosing, Unlocking, Showing, Closing, Done };

    engine::SceneObject* Choose(engine::SceneObject& shop);
    engine::SceneObject* Unlocking();
    std::vector<engine::SceneObject*> LockedCards(engine::SceneObject& shelf) const;

    Step _step = Step::Idle;
    int _waited = 0;
    int _looked = 0;  // frames the start screen showed while looking
    int _seenPrice = -1;
    std::vector<engine::Ref<engine::SceneObject>> _locked;  // the shown shelf's locked cards at the unlock
    engine::Ref<engine::SceneObject> _opened;                // the card that opened
};

}  // namespace game::app
