#pragma once
// The voices a device plays: a clip, where it is in it, and how loud and fast it plays.
// Both devices keep their voices here; the SDL device guards it with its audio lock.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;  // 0: no voice

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

struct Voice {
    VoiceId id = 0;
    AudioClipPtr clip;
    double position = 0;  // in clip frames
    VoiceSettings settings;
    bool paused = false;
    bool playing = true;
};

class AudioVoices {
public:
    AudioVoices() { _voices.reserve(64); }

    VoiceId Play(AudioClipPtr clip, VoiceSettings settings, double startSeconds);
    void Stop(VoiceId id);
    void Update(VoiceId id, VoiceSettings settings);
    void SetPaused(VoiceId id, bool paused);
    bool IsPlaying(VoiceId id) const;  // a paused voice is not playing
    bool Exists(VoiceId id) const;     // playing or paused
    double Time(VoiceId id) const;     // seconds into the clip

    // Keeps time without producing sound: a clip ends after its length divided by its pitch.
    void Advance(double seconds);
    // Mixes every playing voice into `out` (interleaved, `channels` of 1 or 2, `rate` Hz), scaled by the
    // listener volume; advances the voices. Allocates nothing, so it can run on the audio thread.
    void Mix(std::span<float> out, int channels, int rate, float listenerVolume);
    // Drops voices that ended; their clips are released here, never on the audio thread.
    void ReleaseFinished();

    std::span<Voice> All() { return _voices; }

private:
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    std::vector<Voice> _voices;
    VoiceId _next = 1;
};

}  // namespace engine
