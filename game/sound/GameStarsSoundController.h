#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game::sound {

// Plays its star clip when the progress bar reaches a star.
class GameStarsSoundController final : public engine::Behaviour {
public:
    GameStarsSoundController() = default;
    explicit GameStarsSoundController(engine::AudioClipPtr clip) : progressBarStarsClip(std::move(clip)) {}

    void Start() override;
    void ProgressStarsSoundPlay();

    engine::AudioClipPtr progressBarStarsClip;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game::sound
