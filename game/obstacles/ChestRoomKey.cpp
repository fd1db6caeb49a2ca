/*
 * Touching the key leads to PickUp, which runs once and pays out everything: mission progress, the
 * stored level number, the chest-room key, the effects and the sound. The stored number links one
 * visit to the next, since Start reads it to remove a key that was already taken. Each
 * collaborator is optional, and a missing one skips just its own step.
 */
#include "game/obstacles/ChestRoomKey.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/hero/Stick.h"
#include "game/sound/SoundController.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/missions/IMissionsContainer.h"

namespace game::obstacles {

void ChestRoomKey::Awake() { baseWrapper = BaseWrapper(); }

void ChestRoomKey::Start() {
    auto* wrapper = baseWrapper.Get();
    // With 5 stored, a key in level 4 or 5 removes itself and one in level 6 stays. Nothing stored
    // reads as 0, so level 1 keeps its key.
    if (wrapper != nullptr && wrapper->GetInt(KeyPicedUpLevel, 0) >= wrapper->GetСurrentLevel()) {
        engine::Destroy(Object());  // this level number has given its key
    }
}

void ChestRoomKey::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().CompareTag("Player")) PickUp();
}

void ChestRoomKey::PickUp() {
    // The trigger can fire more than once, and without this check the mission and the chest room
    // would each count the key again.
    if (_pickedUp) return;
    packages::screens::missions::ReportMissionProgress(packages::screens::missions::MissionType::PickUpKeys, 1);

    _pickedUp = true;
    level::Stick* blade = _hero ? _hero.Get() : level::Stick::Instance.Get();
    if (blade != nullptr) blade->SetDrag(BladeDragOnPickUp);
    if (engine::SceneObject* background = _bacgroundAniamtion.Get()) background->SetActive(true);
    if (auto* wrapper = baseWrapper.Get()) wrapper->SetInt(KeyPicedUpLevel, wrapper->GetСurrentLevel());
    if (engine::SceneObject* key = _keyObject.Get()) key->SetActive(false);
    StartRoutine(HideBackground());

    if (auto* particle = _particle.Get()) particle->Play();
    if (auto* screens = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>()) screens->AddChestRoomKey();
    if (auto* sound = engine::FindObjectOfType<sound::SoundController>()) sound->PlayKeySound();
}

engine::Routine ChestRoomKey::HideBackground() {
    co_await engine::Seconds(BackgroundTime);
    if (engine::SceneObject* background = _bacgroundAniamtion.Get()) background->SetActive(false);
}

}  // namespace game::obstacles
