/*
 * The two clips come in through the constructor or the public fields, and must be in place before
 * Awake, which copies them into the list that PlaySound indexes.
 */
#pragma once
// The hostages' player: clip 0 when a cage opens, clip 1 when a hostage is released.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sound/ISoundController.h"

namespace engine {
class AudioSource;
}

namespace game::sound {

class HostagesSoundController final : public engine::Behaviour, public ISoundController {
public:
    HostagesSoundController() = default;
    HostagesSoundController(engine::AudioClipPtr cageOpened_, engine::AudioClipPtr hostageRelease_)
        : cageOpened(std::move(cageOpened_)), hostageRelease(std::move(hostageRelease_)) {}

    void Awake() override;
    void PlaySound(int sound, float volume) override;

    engine::AudioClipPtr cageOpened;
    engine::AudioClipPtr hostageRelease;

private:
    // Holds the audio source that plays the clips; when it no longer resolves, PlaySound returns
    // without a sound.
    engine::Ref<engine::AudioSource> _soundController;
    // The order is what callers rely on: index 0 is cageOpened and index 1 is hostageRelease.
    std::vector<engine::AudioClipPtr> _audio;
};

}  // namespace game::sound
