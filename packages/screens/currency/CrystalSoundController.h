#pragma once
// The two sounds of the diamond flights: the burst ("crumbled", index 0) and the flight ("fly", 1).
// The last one created serves every flight manager.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace packages::screens {

class CrystalSoundController final : public engine::Behaviour {
public:
    static inline engine::Ref<CrystalSoundController> Instance;

    engine::AudioClipPtr crumbled;
    engine::AudioClipPtr fly;

    void Awake() override;
    void PlaySound(int sound, float volume);

    // The clips the scenes give it: a glassy scatter and a rising sweep.
    static engine::AudioClipPtr CrumbledClip();
    static engine::AudioClipPtr FlyClip();

private:
    std::array<engine::AudioClipPtr, 2> _audio;
    engine::Ref<engine::AudioSource> _soundController;
};

}  // namespace packages::screens
