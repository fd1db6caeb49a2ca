#pragma once
// Where voices are played: the null device keeps time only, the SDL device mixes to the sound card.
#include "engine/audio/AudioVoices.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;

    virtual VoiceId Play(AudioClipPtr clip, VoiceSettings settings, double startSeconds = 0) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void Update(VoiceId id, VoiceSettings settings) = 0;
    virtual void SetPaused(VoiceId id, bool paused) = 0;
    virtual bool IsPlaying(VoiceId id) const = 0;
    virtual bool Exists(VoiceId id) const = 0;  // playing or paused
    virtual double Time(VoiceId id) const = 0;

    // Once a frame on the main thread with the unscaled frame time (sound ignores the time scale).
    virtual void AdvanceFrame(double unscaledSeconds) = 0;
};

}  // namespace engine
