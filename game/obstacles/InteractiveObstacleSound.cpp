/*
 * Both PlaySound forms end in PlayAt, which checks the request and plays it through one shared
 * AudioSource. Awake has to run first: until then the clip table is empty, and a request is logged
 * as an error and dropped. The last clip and the play count change only when a clip is really
 * handed to the source.
 */
#include "game/obstacles/InteractiveObstacleSound.h"

#include "engine/core/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game::obstacles {

void InteractiveObstacleSound::Awake() {
    // The order must match the Clip enum, whose values PlayAt uses as indices: cannonShot stands
    // fifth, at index 4. Fields assigned after Awake are not picked up.
    _audio = {buttonPush, fireworks, wick, elevatorMove, cannonShot, cauldronDown, petardFlew, fallAnvil, rocketLaunch};
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        source = &Object().AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    _soundController = source;
}

void InteractiveObstacleSound::PlaySound(int sound, float /*volume*/) { PlayAt(sound, DefaultVolume); }

void InteractiveObstacleSound::PlaySound(int sound, float volume, float delay) {
    if (delay <= 0) {
        PlayAt(sound, volume);
        return;
    }
    StartRoutine(PlaySoundDelay(sound, volume, delay));
}

engine::Routine InteractiveObstacleSound::PlaySoundDelay(int sound, float volume, float delay) {
    co_await engine::Seconds(delay);
    PlayAt(sound, volume);
}

void InteractiveObstacleSound::PlayAt(int sound, float volume) {
    // The range tests come first because the same condition then indexes the array; 8 is the last
    // index accepted and 9, ClipCount, is refused.
    if (sound < 0 || sound >= ClipCount || !_audio[static_cast<std::size_t>(sound)]) {
        engine::Log::Error(engine::Cat("InteractiveObstacleSound: no clip ", sound));
        return;
    }
    engine::AudioSource* source = _soundController.Get();
    if (source == nullptr) return;
    // The volume stays on the shared source, so Volume() reports that of the latest play.
    source->SetVolume(volume);
    source->PlayOneShot(_audio[static_cast<std::size_t>(sound)]);
    _lastPlayed = sound;
    ++_playCount;
}

float InteractiveObstacleSound::Volume() const {
    const engine::AudioSource* source = _soundController.Get();
    return source ? source->Volume() : 0.0f;
}

InteractiveObstacleSound* FindObstacleSound() {
    engine::SceneObject* holder = engine::FindWithTag("SoundController");
    return holder ? holder->GetComponent<InteractiveObstacleSound>() : nullptr;
}

}  // namespace game::obstacles
