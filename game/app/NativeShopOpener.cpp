/*
 * Brings up the in-level shop without playing the level. Prepare writes the starting state to the
 * preferences, so it must run once they are open and before the first scene reads them. OnEndFrame
 * then counts frames from the moment a GameManager exists: at 60 the hero and the camera move to
 * the gate, at 65 the shop opens, and at 75 the work ends, with the storage view switched on if it
 * was asked for.
 */
#include "game/app/NativeShopOpener.h"

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/storage/Preferences.h"
#include "game/level/GameManager.h"
#include "game/shop/NativeShopTrigger.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/LunavexBasePersistentFields.h"
#include "packages/screens/native-shop/NativeShopComponent.h"

namespace game::app {

namespace {

// storage shares segment 0 with native0, because its view goes over the offers.
int Segment(const std::string& value) { return value == "native1" ? 1 : 0; }

}  // namespace

bool NativeShopOpener::Handles(const std::string& value) { return value == "native0" || value == "native1" || value == "storage"; }

void NativeShopOpener::Prepare(const std::string& value, bool levelGiven) {
    using Keys = packages::screens::LunavexBasePersistentFields;
    if (!levelGiven) engine::Preferences::SetInt(Keys::СurrentLevel, ShopLevel);
    engine::Preferences::SetInt(packages::screens::nativeshop::NativeShopComponent::LastShopSegmentPrefs, Segment(value));
    // The player has answered the consent question already, so the level comes up at once.
    engine::Preferences::SetInt(Keys::GDPRSigned, 1);
}

void NativeShopOpener::OnEndFrame() {
    // Frames before the level's GameManager exists are not counted, so a slow load does not eat
    // into the settling time.
    if (_done || engine::FindObjectOfType<level::GameManager>() == nullptr) return;
    ++_frames;
    engine::SceneObject* hero = engine::Find("Hero");
    auto* trigger = engine::FindObjectOfType<shop::NativeShopTrigger>();
    if (_frames == SettleFrames && trigger != nullptr && hero != nullptr) {
        // The hero steps up to the shop's gate, and the camera with it, as after a run through the level.
        const engine::Vec3 gate = trigger->Object().Position();
        // One step moves both objects, so the camera keeps its offset from the hero. With the gate
        // at x 100 and the hero at 10, the step is 86 and the hero stops at 96, four units short.
        const engine::Vec3 step = engine::Vec3{gate.x - 4, gate.y + 0.2f, 0} - hero->Position();
        hero->SetPosition(hero->Position() + step);
        if (engine::SceneObject* camera = engine::Find("CameraHolder")) camera->SetPosition(camera->Position() + step);
        return;
    }
    // _opened makes this happen once; the five frames after the move let the level catch up with
    // the new position.
    if (!_opened && _frames >= SettleFrames + 5) {
        _opened = true;
        auto* body = hero ? hero->GetComponent<engine::CapsuleCollider>() : nullptr;
        if (trigger != nullptr && body != nullptr) {
            // Calls the trigger's handler directly with the hero's collider, so the opening does
            // not depend on the physics noticing a contact.
            trigger->OnTriggerEnter(*body);
        } else {
            // Not a shop level: the screen alone, over the level.
            engine::Log::Warning("--open-shop: this level has no shop; the shop screen opens over it");
            engine::SceneObject* screens = engine::Find(packages::screens::LunaVexScreensManager::ObjectName);
            auto* manager = screens ? screens->GetComponent<packages::screens::LunaVexScreensManager>() : nullptr;
            engine::SceneObject* root = engine::Find(packages::screens::nativeshop::NativeShopComponent::ObjectName, true);
            auto* shopScreen = root ? root->GetComponent<packages::screens::nativeshop::NativeShopComponent>() : nullptr;
            if (manager != nullptr && shopScreen != nullptr) {
                manager->ShowNativeShopScreen();
                shopScreen->OpenNativeShop(Segment(_value));
            }
        }
        return;
    }
    if (_opened && _frames >= SettleFrames + 15) {
        // Set before the storage view is looked up, so there is one try and no search in later
        // frames.
        _done = true;
        if (_value == "storage") {
            if (engine::SceneObject* storage = engine::Find("ShopScreenStorage", true)) storage->SetActive(true);
        }
    }
}

}  // namespace game::app
