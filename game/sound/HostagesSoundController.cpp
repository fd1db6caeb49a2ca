/*
 * Awake puts the two clips into a numbered list and makes sure there is an audio source; PlaySound
 * then picks from that list by number. Before Awake the list is empty, so any number is logged as
 * an error.
 */
#include "game/sound/HostagesSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game::sound {

namespace {

engine::AudioSource& SourceOf(engine::SceneObject& object) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) return *source;
    auto& added = object.AddComponent<engine::AudioSource>();
    // An added source must not start by itself; it is there for PlayOneShot only.
    added.SetPlayOnAwake(false);
    return added;
}

}  // namespace

void HostagesSoundController::Awake() {
    // The clips are copied here, so changing the public fields after Awake does not change what is
    // played.
    _audio = {cageOpened, hostageRelease};
    _soundController = &SourceOf(Object());
}

void HostagesSoundController::PlaySound(int sound, float volume) {
    if (sound < 0 || sound >= static_cast<int>(_audio.size()) || !_audio[static_cast<std::size_t>(sound)]) {
        engine::Log::Error(engine::Cat("HostagesSoundController: no clip ", sound));
        return;
    }
    engine::AudioSource* source = _soundController.Get();
    if (source == nullptr) return;
    source->SetVolume(volume);
    source->PlayOneShot(_audio[static_cast<std::size_t>(sound)]);
}

}  // namespace game::sound
