#include "game/app/StartShopPlayer.h"

#include <algorithm>
#include <climits>

#include "engine/ui/RectTransform.h"
#include "game/app/ShopPlayer.h"

namespace game::app {

namespace {

constexpr const char* kShelves = "StoreScrollView";
constexpr const char* kPriceText = "ProductCountText";

// The object of that name under root that a player can see, or null.
engine::SceneObject* Visible(engine::SceneObject& root, const char* name) {
    engine::SceneObject* found = root.FindDescendant(name);
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
}

// Pressable and of some size on the screen (the exclusive shelf shrinks the unlock button to nothing).
bool Tappable(engine::SceneObject* object) {
    if (!Pressable(object)) return false;
    const engine::Rect area = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return area.width > 1 && area.height > 1;
}

}  // namespace

void StartShopPlayer::Reset() {
    _step = Step::Idle;
    _waited = 0;
    _locked.clear();
    _opened = nullptr;
}

std::vector<engine::SceneObject*> StartShopPlayer::LockedCards(engine::SceneObject& shelf) const {
    std::vector<engine::SceneObject*> locked;
    for (int i = 0; i < shelf.ChildCount(); ++i) {
        engine::SceneObject& card = shelf.Child(i);
        const engine::SceneObject* mark = card.FindChild(LockMark);
        if (card.ActiveInHierarchy() && mark != nullptr && mark->ActiveInHierarchy()) locked.push_back(&card);
    }
    return locked;
}

engine::SceneObject* StartShopPlayer::Next(engine::SceneObject& start, engine::SceneObject& shop) {
    // A shop that another screen took away mid-visit is not opened again this time.
    if (_step > Step::Opening && !shop.ActiveInHierarchy()) _step = Step::Done;
    switch (_step) {
        case Step::Idle:
            _step = Step::Looking;
            _waited = 0;
            _looked = 0;
            return nullptr;
        case Step::Looking: {
            // A moment on the start screen first: the pop-ups a level start brings come up meanwhile.
            if (++_waited > PatienceFrames) _step = Step::Done;
            if (!start.ActiveInHierarchy() || ++_looked < LookFrames) return nullptr;
            // Not worth a look while the diamonds fall short of the last price seen.
            const int diamonds = ShownDiamonds();
            engine::SceneObject* button = Visible(start, ShopButton);
            if (diamonds < 0 || (_seenPrice >= 0 && diamonds < _seenPrice) || !Tappable(button)) {
                _step = Step::Done;
                return nullptr;
            }
            _step = Step::Opening;
            _waited = 0;
            return button;
        }
        case Step::Opening:
            // Another screen (the daily missions) may come up over the start screen instead.
            if (++_waited > PatienceFrames) _step = Step::Done;
            if (!shop.ActiveInHierarchy() || _waited < SettleFrames) return nullptr;
            _step = Step::Choosing;
            return Choose(shop);
        case Step::Choosing: return Choose(shop);
        case Step::Unlocking: return Unlocking();
        case Step::Showing: {
            if (++_waited < SettleFrames) return nullptr;
            _step = Step::Closing;
            _waited = 0;
            engine::SceneObject* card = _opened.Get();
            return Tappable(card) ? card : nullptr;
        }
        case Step::Closing: {
            // One tap, then time for the screen to go before another.
            if (_waited++ % SettleFrames != 0) return nullptr;
            engine::SceneObject* close = Visible(shop, CloseButton);
            return Tappable(close) ? close : nullptr;
        }
        case Step::Done: return nullptr;
    }
    return nullptr;
}

engine::SceneObject* StartShopPlayer::Choose(engine::SceneObject& shop) {
    _step = Step::Closing;
    _waited = 0;
    engine::SceneObject* unlock = Visible(shop, UnlockButton);
    engine::SceneObject* shelves = Visible(shop, kShelves);
    if (!Tappable(unlock) || shelves == nullptr) return nullptr;
    engine::SceneObject* shelf = nullptr;
    for (int i = 0; i < shelves->ChildCount() && shelf == nullptr; ++i) {
        if (shelves->Child(i).ActiveSelf()) shelf = &shelves->Child(i);
    }
    const std::vector<engine::SceneObject*> locked = shelf ? LockedCards(*shelf) : std::vector<engine::SceneObject*>{};
    const int price = ShownNumber(unlock->FindDescendant(kPriceText));
    // A shelf with every card open has nothing to sell: no reason to come back.
    _seenPrice = locked.empty() ? INT_MAX : price;
    if (price < 0 || locked.empty() || ShownDiamonds() < price) return nullptr;
    _locked.assign(locked.begin(), locked.end());
    _step = Step::Unlocking;
    return unlock;
}

engine::SceneObject* StartShopPlayer::Unlocking() {
    // The card that opens loses its lock mark once its animation is over.
    for (const auto& card : _locked) {
        const engine::SceneObject* object = card.Get();
        const engine::SceneObject* mark = object ? object->FindChild(LockMark) : nullptr;
        if (object != nullptr && mark != nullptr && !mark->ActiveInHierarchy()) {
            _opened = card;
            _step = Step::Showing;
            _waited = 0;
            return nullptr;
        }
    }
    if (++_waited > PatienceFrames) {
        _step = Step::Closing;
        _waited = 0;
    }
    return nullptr;
}

}  // namespace game::app
