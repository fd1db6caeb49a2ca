/*
 * Turns a component's sound settings into calls on the current world's audio device. The source
 * keeps only voice ids, one for the main clip and a list for one-shots, while the device holds the
 * playing state. Setters store the value and then push it to live voices through Apply. Ids may
 * outlast their voices, since the devices ignore an id whose voice has ended. Disabling or
 * destroying the source stops its voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(0.0f, pitch);
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Apply();
}

void AudioSource::Apply() {
    AudioSystem* audio = AudioSystem::Get();
    if (!audio) return;
    AudioDevice& device = audio->Device();
    if (_playing.main) device.Update(_playing.main, {_volume, _pitch, _loop});
    // Reapplies each shot's own scale: a shot at scale 0.5 goes from 0.25 to 0.5 when the source
    // volume rises from 0.5 to 1. One-shots stay unlooped even if the source loops.
    for (const auto& shot : _playing.oneShots) device.Update(shot.id, {_volume * shot.scale, _pitch, false});
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(Cat("Audio source on '", Object().Name(), "' cannot play while disabled"));
        return;
    }
    AudioSystem* audio = AudioSystem::Get();
    if (!audio || !_clip) return;
    AudioDevice& device = audio->Device();
    // Stopped first because the id is about to be overwritten; the old voice would otherwise play
    // on with nothing able to reach it.
    if (_playing.main) device.Stop(_playing.main);
    _playing.main = device.Play(_clip, {_volume, _pitch, _loop});
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Warning(Cat("Audio source on '", Object().Name(), "' cannot play while disabled"));
        return;
    }
    AudioSystem* audio = AudioSystem::Get();
    if (!audio || !clip) return;
    AudioDevice& device = audio->Device();
    // Drops ids of ended shots so the list doesn't grow with each call. Paused shots still exist
    // and are kept.
    std::erase_if(_playing.oneShots, [&](const OneShot& s) { return !device.Exists(s.id); });
    // Has no upper limit, so a scale above 1 can make a shot louder than the source volume.
    const float scale = std::max(0.0f, volumeScale);
    const VoiceId id = device.Play(std::move(clip), {_volume * scale, _pitch, false});
    if (id) _playing.oneShots.push_back({id, scale});
}

void AudioSource::Stop() {
    if (AudioSystem* audio = AudioSystem::Get()) {
        AudioDevice& device = audio->Device();
        if (_playing.main) device.Stop(_playing.main);
        for (const auto& shot : _playing.oneShots) device.Stop(shot.id);
    }
    // Forgotten even without an audio system, so no old id is left behind.
    _playing.main = 0;
    _playing.oneShots.clear();
}

void AudioSource::Pause() {
    AudioSystem* audio = AudioSystem::Get();
    if (!audio) return;
    // Affects only voices that exist now; a clip started after this call plays at once.
    if (_playing.main) audio->Device().SetPaused(_playing.main, true);
    for (const auto& shot : _playing.oneShots) audio->Device().SetPaused(shot.id, true);
}

void AudioSource::UnPause() {
    AudioSystem* audio = AudioSystem::Get();
    if (!audio) return;
    if (_playing.main) audio->Device().SetPaused(_playing.main, false);
    for (const auto& shot : _playing.oneShots) audio->Device().SetPaused(shot.id, false);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = AudioSystem::Get();
    if (!audio) return false;
    const AudioDevice& device = audio->Device();
    if (_playing.main && device.IsPlaying(_playing.main)) return true;
    return std::any_of(_playing.oneShots.begin(), _playing.oneShots.end(),
                       [&](const OneShot& s) { return device.IsPlaying(s.id); });
}

float AudioSource::Time() const {
    const AudioSystem* audio = AudioSystem::Get();
    return audio && _playing.main ? static_cast<float>(audio->Device().Time(_playing.main)) : 0.0f;
}

// Runs at every enable, and OnDisable has stopped the voices, so re-enabling starts the clip from
// the beginning.
void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

}  // namespace engine
