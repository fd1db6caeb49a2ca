#pragma once
// Mixes the voices on SDL's audio thread: float stereo, volume × listener volume, pitch by resampling.
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null when SDL has no usable output (no device, or only the dummy driver); the reason is logged at info.
    static std::unique_ptr<SdlAudioDevice> Open();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    const char* Name() const override { return "sdl"; }
    VoiceId Play(AudioClipPtr clip, VoiceSettings settings, double startSeconds = 0) override;
    void Stop(VoiceId id) override;
    void Update(VoiceId id, VoiceSettings settings) override;
    void SetPaused(VoiceId id, bool paused) override;
    bool IsPlaying(VoiceId id) const override;
    bool Exists(VoiceId id) const override;
    double Time(VoiceId id) const override;
    void AdvanceFrame(double unscaledSeconds) override;

    struct OpenToken {
    private:
        friend class SdlAudioDevice;
        OpenToken() = default;
    };
    explicit SdlAudioDevice(OpenToken) {}

private:
    static void Callback(void* self, unsigned char* stream, int bytes);

    // The audio thread reads the voices under SDL's device lock; every main-thread access takes it too.
    class Lock;
    std::uint32_t _device = 0;
    int _channels = 2;
    int _rate = 48000;
    mutable AudioVoices _voices;
};

}  // namespace engine
