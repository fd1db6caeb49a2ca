#pragma once
// The final screen's star sounds: one clip for each of the three result stars, played once on the
// controller's own audio source.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game::sound {

class ResultStarsSoundController final : public engine::Behaviour {
public:
    void Start() override;
    // Star 0, 1 or 2; any other index plays nothing.
    void PlayStar(int index);

    engine::AudioClipPtr resultFirstClip;
    engine::AudioClipPtr secondFirstClip;
    engine::AudioClipPtr thirdFirstClip;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game::sound
