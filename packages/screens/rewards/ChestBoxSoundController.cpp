/*
 * Plays chest sounds by number: ChestBoxSoundEvents, placed below the controller in the scene
 * tree, passes the number up, and the controller plays the matching clip once through an audio
 * source on its own object.
 */
#include "packages/screens/rewards/ChestBoxSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace packages::screens::rewards {

void ChestBoxSoundController::Awake() {
    // The order fixes the numbers: 0 key, 1 open, 2 fall, 3 flash.
    _audio = {key, openChest, fallChest, flash};
    auto* source = GetComponent<engine::AudioSource>();
    _soundController = source != nullptr ? source : &Object().AddComponent<engine::AudioSource>();
}

void ChestBoxSoundController::PlaySound(int sound, float volume) {
    auto* source = _soundController.Get();
    // A number outside the table is ignored silently, as is an empty clip.
    if (source == nullptr || sound < 0 || sound >= static_cast<int>(_audio.size())) return;
    const engine::AudioClipPtr& clip = _audio[static_cast<std::size_t>(sound)];
    if (!clip) return;
    source->SetVolume(volume);
    source->PlayOneShot(clip);
}

void ChestBoxSoundEvents::Start() {
    // The nearest controller above wins; the object itself is not searched.
    for (engine::SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent()) {
        if (auto* player = at->GetComponent<ChestBoxSoundController>()) {
            _soundController = player;
            return;
        }
    }
}

void ChestBoxSoundEvents::Play(int sound) {
    if (auto* player = _soundController.Get()) player->PlaySound(sound, Volume);
}

}  // namespace packages::screens::rewards
