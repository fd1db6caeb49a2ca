/*
 * Finds the next button to tap by searching the screen's objects by name, and gives null when
 * there is nothing to tap now. Both screens share one countdown, started by a tap on a claim, a
 * chest or a button that leaves the chest room. It drops by one per call, so the methods expect
 * one call a frame.
 */
#include "game/app/RewardsPlayer.h"

#include <string_view>
#include <vector>

#include "game/app/ShopPlayer.h"

namespace game::app {
namespace {

// Tests the object itself before its children, so matches come in hierarchy order and the first
// pressable one is tapped first.
void Collect(engine::SceneObject& at, std::string_view prefix, std::vector<engine::SceneObject*>& out) {
    if (at.Name().starts_with(prefix)) out.push_back(&at);
    for (int i = 0; i < at.ChildCount(); ++i) Collect(at.Child(i), prefix, out);
}

bool Shown(const engine::SceneObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

}  // namespace

engine::SceneObject* RewardsPlayer::Missions(engine::SceneObject& screen) {
    if (_wait > 0) {
        --_wait;
        return nullptr;
    }
    std::vector<engine::SceneObject*> claims;
    Collect(screen, "ClaimButton", claims);
    for (engine::SceneObject* claim : claims) {
        if (Pressable(claim)) {
            _wait = ClaimFrames;
            return claim;
        }
    }
    engine::SceneObject* close = screen.FindDescendant("Button_Close");
    return Pressable(close) ? close : nullptr;
}

engine::SceneObject* RewardsPlayer::ChestRoom(engine::SceneObject& room) {
    if (_wait > 0) {
        --_wait;
        return nullptr;
    }
    std::vector<engine::SceneObject*> chests;
    Collect(room, "Chest_", chests);
    for (engine::SceneObject* chest : chests) {
        // A chest with the ad mark opens only after a video; a player with keys takes the others.
        if (!Shown(chest->FindChild("ChestHeadObject")) || Shown(chest->FindChild("AdsPlayImage"))) continue;
        if (Pressable(chest)) {
            _wait = OpeningFrames;
            return chest;
        }
    }
    // Reached when no chest can be opened with a key; continue is preferred to no-thanks if both
    // can be pressed.
    for (const char* leave : {"Button_Next", "Button_NoThanks"}) {
        engine::SceneObject* button = room.FindDescendant(leave);
        if (Pressable(button)) {
            _wait = OpeningFrames;
            return button;
        }
    }
    return nullptr;
}

}  // namespace game::app
