/*
 * Decides which shop button the bot taps next from what the scene shows at that moment; null means
 * wait. Next tells the visible segment by its exit button and hands over to Offers, which takes
 * one offer at most, or to Cases, which works through the cases. Taps and waiting time are
 * remembered between calls, so Reset must run before a new visit, or the old purchase still
 * counts. Waits are counted in calls, one per frame.
 */
#include "game/app/ShopPlayer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::app {

namespace {

constexpr const char* kCounterTag = "GlobalDiamonds";

void CollectNamed(engine::SceneObject& root, std::string_view name, std::vector<engine::SceneObject*>& out) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::SceneObject& child = root.Child(i);
        if (child.Name() == name) out.push_back(&child);
        CollectNamed(child, name, out);
    }
}

std::vector<engine::SceneObject*> Named(engine::SceneObject& root, std::string_view name) {
    std::vector<engine::SceneObject*> out;
    CollectNamed(root, name, out);
    return out;
}

// The segment is the direct parent of its exit button, so the button must stay an immediate child
// of it.
engine::SceneObject* ShownSegment(engine::SceneObject& shop, const char* exitName) {
    engine::SceneObject* exit = shop.FindDescendant(exitName);
    return exit != nullptr && exit->ActiveInHierarchy() ? exit->Parent() : nullptr;
}

}  // namespace

// Gives -1 when there is no counter or no readable number; no price of 0 or more is then
// affordable.
int ShownDiamonds() {
    const engine::SceneObject* counter = engine::FindWithTag(kCounterTag);
    if (counter == nullptr) return -1;
    // The counter's number is its own text or its first text below.
    if (counter->GetComponent<engine::ui::Text>() != nullptr) return ShownNumber(counter);
    const auto* text = counter->GetComponentInChildren<engine::ui::Text>();
    return text ? ShownNumber(&text->Object()) : -1;
}

// Searches depth first and skips inactive branches whole. The root itself is never a match, and
// its own check covers the ancestors, so ActiveSelf is enough for the children.
engine::SceneObject* VisibleDescendant(engine::SceneObject* root, std::string_view name) {
    if (root == nullptr || !root->ActiveInHierarchy()) return nullptr;
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::SceneObject& child = root->Child(i);
        if (!child.ActiveSelf()) continue;
        if (child.Name() == name) return &child;
        if (engine::SceneObject* found = VisibleDescendant(&child, name)) return found;
    }
    return nullptr;
}

// Compares the alpha of each group on the way up by itself; the values are not multiplied
// together.
bool Opaque(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* group = at->GetComponent<engine::ui::CanvasGroup>(); group != nullptr && group->alpha < 0.9f) return false;
    }
    return true;
}

bool Pressable(const engine::SceneObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    const auto* button = object->GetComponent<engine::ui::Button>();
    const auto* rect = object->GetComponent<engine::ui::RectTransform>();
    return button != nullptr && rect != nullptr && button->IsInteractable() && rect->LaidOut();
}

// Joins the digits and drops the rest, so 1,250 reads as 1250. More than nine digits give -1,
// which keeps std::stoi within the range of int.
int ShownNumber(const engine::SceneObject* textObject) {
    const auto* text = textObject ? textObject->GetComponent<engine::ui::Text>() : nullptr;
    if (text == nullptr) return -1;
    std::string digits;
    for (const char c : text->GetText()) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits.empty() || digits.size() > 9 ? -1 : std::stoi(digits);
}

void ShopPlayer::Reset() {
    _bought = false;
    _waited = 0;
    _tapped.clear();
}

engine::SceneObject* ShopPlayer::Next(engine::SceneObject& shop) {
    if (engine::SceneObject* offers = ShownSegment(shop, ExitOffers)) return Offers(*offers);
    if (engine::SceneObject* cases = ShownSegment(shop, ExitCases)) return Cases(*cases);
    return nullptr;
}

engine::SceneObject* ShopPlayer::Offers(engine::SceneObject& segment) {
    engine::SceneObject* exit = segment.FindDescendant(ExitOffers);
    if (_bought) {
        // The chosen offer is done once its buttons are gone; a video may still be playing until then.
        const bool pending = std::any_of(_tapped.begin(), _tapped.end(), [](const engine::Ref<engine::SceneObject>& b) {
            return b && b->ActiveInHierarchy();
        });
        // _waited runs on from the count before the tap. Once it reaches PatienceFrames the exit
        // is tried even if the tapped button still shows.
        if (pending && ++_waited < PatienceFrames) return nullptr;
        return Pressable(exit) ? exit : nullptr;
    }
    const int diamonds = ShownDiamonds();
    for (engine::SceneObject* buy : Named(segment, OfferBuy)) {
        // The price is read from the button's first child. An unreadable one is -1 and must be
        // ruled out below, since an unreadable counter is also -1 and would seem to cover it.
        const int price = ShownNumber(buy->ChildCount() > 0 ? &buy->Child(0) : nullptr);
        if (Pressable(buy) && price >= 0 && diamonds >= price) {
            _bought = true;
            _tapped = {buy};
            return buy;
        }
    }
    for (engine::SceneObject* video : Named(segment, OfferVideo)) {
        if (Pressable(video)) {
            _bought = true;
            _tapped = {video};
            return video;
        }
    }
    // Nothing to buy or no video to watch yet: a short wait for the videos to load, then on.
    if (++_waited < 60 * 3) return nullptr;
    return Pressable(exit) ? exit : nullptr;
}

engine::SceneObject* ShopPlayer::Cases(engine::SceneObject& segment) {
    engine::SceneObject* exit = segment.FindDescendant(ExitCases);
    bool waiting = false;
    // Free cases are tried before those that cost a video.
    for (const char* name : {CaseFree, CaseVideo}) {
        for (engine::SceneObject* button : Named(segment, name)) {
            // A tapped button may stay on screen, so it is recognised by identity and not tapped
            // again.
            const bool used = std::any_of(_tapped.begin(), _tapped.end(), [button](const auto& b) { return b.Get() == button; });
            if (used || !button->ActiveInHierarchy()) continue;
            if (Pressable(button)) {
                _tapped.emplace_back(button);
                _waited = 0;
                return button;
            }
            waiting = true;  // shown, but its video has not loaded yet
        }
    }
    // After a case opens the others offer their buttons a moment later; a shown button waits for its video.
    ++_waited;
    // _waited starts over at each tap. With no untapped button showing, the exit is tried from the
    // 180th call after the last tap; with one still waiting for its video, PatienceFrames must
    // have passed as well.
    if (_waited < 60 * 3 || (waiting && _waited < PatienceFrames)) return nullptr;
    return Pressable(exit) ? exit : nullptr;
}

}  // namespace game::app
