/*
 * The clips arrive as one bundle in the constructor and stay private afterwards, while the public
 * methods each stand for one effect. These lead to a shared private path that picks a source and
 * plays. Instance is the static handle on the controller.
 */
#pragma once
// The game's one-shot effects, each at its own pitch and volume, from a pool of audio sources that grows
// to the largest number of effects heard at once. Silent while the sound setting is off.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine {
class AudioSource;
}

namespace packages::screens {
class IBaseGameWrapper;
}

namespace game::sound {

class SoundController final : public packages::screens::BaseScreenController {
public:
    // Moved member by member into the fields below. The two lists hold variants of one effect, of
    // which a random one is played each time; an empty clip or list makes its effect silent.
    struct Clips {
        engine::AudioClipPtr levelFinishSound;
        engine::AudioClipPtr finishLandingSound;
        std::vector<engine::AudioClipPtr> fallOnPlatformSound;
        engine::AudioClipPtr keySound;
        // Not the same as crystalSound: this single clip belongs to PlayCristallSound, the list to
        // CrystalSound.
        engine::AudioClipPtr cristallSound;
        engine::AudioClipPtr loseSound;
        engine::AudioClipPtr driveInSound;
        engine::AudioClipPtr breakSound;
        engine::AudioClipPtr hostageSound;
        engine::AudioClipPtr returnInGameSound;
        std::vector<engine::AudioClipPtr> crystalSound;
    };

    // Set in Awake, so it is empty until then, and a second controller that wakes later replaces
    // the first.
    static inline engine::Ref<SoundController> Instance;

    SoundController() = default;
    explicit SoundController(Clips clips);

    void Awake() override;
    void Start() override;

    void PlayLevelFinishedSound();
    void PlayReturnInGame();
    void PlayLandingFinishSound();
    void PlayFallOnPlatformSound();
    void PlayKeySound();
    void PlayCristallSound();
    void PlayLoseSound();
    void PlayDriveInSound();
    void BreakSound();
    void HostageSound();
    // Pass true to ask for a haptic as well; it still depends on the player's haptic setting.
    void CrystalSound(bool haptic);

    // Counts busy and idle sources alike. Nothing takes entries out, so the number does not go
    // down.
    int PoolSize() const { return static_cast<int>(_audioSource.size()); }

private:
    void PlayEffect(const engine::AudioClipPtr& clip, float pitch, float volume);
    static const engine::AudioClipPtr& RandomClip(const std::vector<engine::AudioClipPtr>& clips);
    bool SoundOn();
    bool HapticOn();
    // Can add a component to the object, so call it only when a sound is about to play.
    engine::AudioSource& FreeSource();

    std::vector<engine::Ref<engine::AudioSource>> _audioSource;
    engine::AudioClipPtr _levelFinishSound;
    engine::AudioClipPtr _finishLandingSound;
    std::vector<engine::AudioClipPtr> _fallOnPlatformSound;
    engine::AudioClipPtr _keySound;
    engine::AudioClipPtr _cristallSound;
    engine::AudioClipPtr _loseSound;
    engine::AudioClipPtr _driveInSound;
    engine::AudioClipPtr _breakSound;
    engine::AudioClipPtr _hostageSound;
    engine::AudioClipPtr _returnInGameSound;
    std::vector<engine::AudioClipPtr> _crystalSound;
    // Both settings are read through this; while it is empty they count as off.
    engine::Ref<packages::screens::IBaseGameWrapper> _gameWrapper;
};

}  // namespace game::sound
