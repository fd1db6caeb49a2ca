#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game::sound {

// A countdown's tick: plays its clip every time its object is enabled.
class TimerSoundController final : public engine::Behaviour {
public:
    TimerSoundController() = default;
    explicit TimerSoundController(engine::AudioClipPtr timer) : _timer(std::move(timer)) {}

    void OnEnable() override;

private:
    engine::AudioClipPtr _timer;
};

}  // namespace game::sound
