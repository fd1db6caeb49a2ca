/*
 * Picks the output device and ties it to the current world. Sources reach it through Get, and
 * OnInput passes the frame time on to it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : _device(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

AudioSystem* AudioSystem::Get() {
    World* world = World::Current();
    return world ? world->GetSubsystem<AudioSystem>() : nullptr;
}

void AudioSystem::OnInput() {
    const World* world = World::Current();
    _device->AdvanceFrame(world ? world->Clock().unscaledDeltaTime : 0.0);
}

std::unique_ptr<AudioSystem> CreateAudioSystem(bool headless) {
    if (!headless) {
        if (auto device = SdlAudioDevice::Open()) return std::make_unique<AudioSystem>(std::move(device));
    }
    return std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>());
}

}  // namespace engine
