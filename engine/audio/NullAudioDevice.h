#pragma once
// The headless device: silent, but a clip plays for its length divided by its pitch, so games behave
// the same with and without sound.
#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    const char* Name() const override { return "null"; }
    VoiceId Play(AudioClipPtr clip, VoiceSettings settings, double startSeconds = 0) override {
        return _voices.Play(std::move(clip), settings, startSeconds);
    }
    void Stop(VoiceId id) override { _voices.Stop(id); }
    void Update(VoiceId id, VoiceSettings settings) override { _voices.Update(id, settings); }
    void SetPaused(VoiceId id, bool paused) override { _voices.SetPaused(id, paused); }
    bool IsPlaying(VoiceId id) const override { return _voices.IsPlaying(id); }
    bool Exists(VoiceId id) const override { return _voices.Exists(id); }
    double Time(VoiceId id) const override { return _voices.Time(id); }
    void AdvanceFrame(double unscaledSeconds) override {
        _voices.Advance(unscaledSeconds);
        _voices.ReleaseFinished();
    }

private:
    AudioVoices _voices;
};

}  // namespace engine
