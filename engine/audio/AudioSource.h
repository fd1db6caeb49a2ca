#pragma once
// A sound emitter on a scene object: one main clip (volume, pitch, loop, play on awake) plus any number
// of overlapping one-shots. Silent when the world has no audio system.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : _clip(std::move(clip)) {}

    const AudioClipPtr& Clip() const { return _clip; }
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }  // takes effect at the next Play
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to [0, 1]; applies to what is playing
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // at least 0; applies to what is playing
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Restarts the main clip. A disabled source or one on an inactive object does not play (warned).
    void Play();
    // Plays a clip once over whatever is playing, at the source's volume × volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Stop();  // the main clip and the one-shots
    void Pause();
    void UnPause();
    bool IsPlaying() const;  // the main clip or a one-shot, not while paused
    float Time() const;      // seconds into the main clip

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct OneShot {
        VoiceId id;
        float scale;
    };
    // What this source has playing; a copy of the source plays nothing yet.
    struct Playing {
        Playing() = default;
        Playing(const Playing&) {}
        Playing& operator=(const Playing&) { return *this; }
        VoiceId main = 0;
        std::vector<OneShot> oneShots;
    };
    void Apply();

    AudioClipPtr _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    Playing _playing;
};

}  // namespace engine
