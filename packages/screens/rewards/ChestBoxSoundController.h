#pragma once
// The chest box's sound player, on the screen's object: clip 0 key, 1 openChest, 2 fallChest, 3 flash,
// each played once through the object's own audio source. Animation events below it play them
// (ChestBoxSoundEvents).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace packages::screens::rewards {

class ChestBoxSoundController final : public engine::Behaviour {
public:
    // Set by the scene.
    engine::AudioClipPtr key;
    engine::AudioClipPtr openChest;
    engine::AudioClipPtr fallChest;
    engine::AudioClipPtr flash;

    void Awake() override;
    void PlaySound(int sound, float volume);

private:
    std::vector<engine::AudioClipPtr> _audio;
    engine::Ref<engine::AudioSource> _soundController;
};

// Receives the chest animation's sound events and plays them on the nearest player above it.
class ChestBoxSoundEvents final : public engine::Behaviour {
public:
    static constexpr float Volume = 0.5f;

    void Start() override;
    void PlayKey() { Play(0); }
    void PlayChestOpen() { Play(1); }
    void PlayChestFall() { Play(2); }
    void PlayFlash() { Play(3); }

private:
    void Play(int sound);
    engine::Ref<ChestBoxSoundController> _soundController;
};

}  // namespace packages::screens::rewards
