/*
 * Plays voices through SDL, which pulls samples by running Callback on its audio thread. Callback
 * mixes straight into SDL's buffer and moves the voices on, while the other methods change or
 * query the same voices under the device lock. Open does the whole setup and returns a device only
 * once output is running. AdvanceFrame must still be called regularly, or ended voices and their
 * clips pile up.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <cstring>
#include <span>
#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"

namespace engine {

// Holds SDL's device lock for a scope. SDL takes the same lock around the callback, so a holder
// never overlaps a mix; keep the scope short, as the audio thread waits for it.
class SdlAudioDevice::Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { SDL_UnlockAudioDevice(_device); }

private:
    SDL_AudioDeviceID _device;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(Cat("No audio output (", SDL_GetError(), "); sound is silent"));
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) == "dummy") {
        Log::Info("No audio output (dummy audio driver); sound is silent");
        // Balances the successful init above, as SDL counts subsystem users.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_unique<SdlAudioDevice>(OpenToken{});
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    // The object lives on the heap, so this pointer stays valid when the unique_ptr is moved to
    // the caller.
    want.userdata = device.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        Log::Info(Cat("No audio output (", SDL_GetError(), "); sound is silent"));
        // Needed here because _device is still 0, so the destructor will not quit the subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->_device = id;
    device->_rate = have.freq;
    device->_channels = have.channels;
    // SDL opens devices paused, so the rate and channel count are stored before the first callback
    // can read them.
    SDL_PauseAudioDevice(id, 0);
    Log::Info(Cat("Audio output on '", driver, "' at ", have.freq, " Hz"));
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device != 0) {
        // Closed before the members are destroyed, so no callback can touch freed voices.
        SDL_CloseAudioDevice(_device);  // waits for the callback to finish
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    // SDL gives the length in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
    const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    // Takes no lock itself, since SDL already holds it during the callback.
    device._voices.Mix(out, device._channels, device._rate, AudioListener::Volume());
}

VoiceId SdlAudioDevice::Play(AudioClipPtr clip, VoiceSettings settings, double startSeconds) {
    const Lock lock(_device);
    return _voices.Play(std::move(clip), settings, startSeconds);
}
void SdlAudioDevice::Stop(VoiceId id) {
    const Lock lock(_device);
    _voices.Stop(id);
}
void SdlAudioDevice::Update(VoiceId id, VoiceSettings settings) {
    const Lock lock(_device);
    _voices.Update(id, settings);
}
void SdlAudioDevice::SetPaused(VoiceId id, bool paused) {
    const Lock lock(_device);
    _voices.SetPaused(id, paused);
}
bool SdlAudioDevice::IsPlaying(VoiceId id) const {
    const Lock lock(_device);
    return _voices.IsPlaying(id);
}
bool SdlAudioDevice::Exists(VoiceId id) const {
    const Lock lock(_device);
    return _voices.Exists(id);
}
double SdlAudioDevice::Time(VoiceId id) const {
    const Lock lock(_device);
    return _voices.Time(id);
}
void SdlAudioDevice::AdvanceFrame(double /*unscaledSeconds*/) {
    // The audio thread moves the voices on; here only ended voices are let go.
    const Lock lock(_device);
    _voices.ReleaseFinished();
}

}  // namespace engine
