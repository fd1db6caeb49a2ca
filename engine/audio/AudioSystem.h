#pragma once
// The world's sound service: owns the device and moves it on once a frame.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {

class AudioSystem final : public Subsystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);

    // The current world's audio system; null when none was installed (sources then stay silent).
    static AudioSystem* Get();

    AudioDevice& Device() { return *_device; }
    const AudioDevice& Device() const { return *_device; }

    void OnInput() override;  // start of the frame: the null device keeps time here

private:
    std::unique_ptr<AudioDevice> _device;
};

// Headless runs get the null device; a window run the SDL device, or the null device when no
// audio output exists (logged at info, never a failure).
std::unique_ptr<AudioSystem> CreateAudioSystem(bool headless);

}  // namespace engine
