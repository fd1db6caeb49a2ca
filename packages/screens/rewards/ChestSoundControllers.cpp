/*
 * Plays chest sounds by number. An animation event reaches a receiver, which passes a clip number
 * to the player found above it, and the player looks that number up in its own list. The same
 * number can therefore mean different clips under different players, and the order of each
 * ClipList is part of the contract.
 */
#include "packages/screens/rewards/ChestSoundControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimationEvents.h"

namespace packages::screens::rewards {

// The clip fields are copied here once, so they must be set before Awake; later changes to them
// are not heard. An AudioSource already on the object is reused with its settings.
void ChestSoundPlayer::Awake() {
    _clips = ClipList();
    auto* source = GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        source = &Object().AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    _source = source;
}

void ChestSoundPlayer::PlaySound(int sound, float volume) {
    // A bad number and an empty clip slot are both logged and skipped, so an unset clip does not
    // stop the caller.
    if (sound < 0 || sound >= static_cast<int>(_clips.size()) || !_clips[static_cast<std::size_t>(sound)]) {
        engine::Log::Error(engine::Cat("Chest sounds: no clip ", sound, " on ", Name()));
        return;
    }
    engine::AudioSource* source = _source.Get();
    if (source == nullptr) return;
    source->SetVolume(volume);
    source->PlayOneShot(_clips[static_cast<std::size_t>(sound)]);
}

// The search starts at the parent, so a player on the receiver's own object is not found. The
// nearest ancestor wins.
void ChestSoundEvents::FindPlayer() {
    for (engine::SceneObject* object = Object().Parent(); object != nullptr; object = object->Parent()) {
        if (engine::Ref<ISoundController> player = object->GetInterface<ISoundController>()) {
            _soundController = player;
            return;
        }
    }
}

void ChestSoundEvents::Play(int sound) {
    if (!_soundController) FindPlayer();  // the player may have come after this receiver
    if (auto* player = _soundController.Get()) player->PlaySound(sound, Volume);
}

void ChestSoundEvents::RegisterEvents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::AnimationEvents::Register<ChestSoundEvents>("PlayKey", &ChestSoundEvents::PlayKey);
    engine::AnimationEvents::Register<ChestSoundEvents>("PlayChestOpen", &ChestSoundEvents::PlayChestOpen);
    engine::AnimationEvents::Register<ChestSoundEvents>("PlayChestFall", &ChestSoundEvents::PlayChestFall);
    engine::AnimationEvents::Register<ChestSoundEvents>("PlayFlash", &ChestSoundEvents::PlayFlash);
    // Registered on the derived class because PlayShowSmallChest is declared there and not in the
    // base.
    engine::AnimationEvents::Register<ChestRoomSoundEvents>("PlayShowSmallChest", &ChestRoomSoundEvents::PlayShowSmallChest);
}

}  // namespace packages::screens::rewards
