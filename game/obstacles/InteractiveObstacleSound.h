#pragma once
// The obstacles' sound player on the object tagged "SoundController": nine clips by index, played once
// at the quiet obstacle volume, or after a delay at a volume of the caller's choice.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/sound/ISoundController.h"

namespace engine {
class AudioSource;
}

namespace game::obstacles {

class InteractiveObstacleSound final : public engine::Behaviour, public sound::ISoundController {
public:
    static constexpr float DefaultVolume = 0.25f;

    enum Clip : int {
        ButtonPush = 0,
        Fireworks = 1,
        Wick = 2,
        ElevatorMove = 3,
        CannonShot = 4,
        CauldronDown = 5,
        PetardFlew = 6,
        FallAnvil = 7,
        RocketLaunch = 8,
        ClipCount = 9,
    };

    void Awake() override;

    // Plays at DefaultVolume whatever volume is asked for: the obstacles stay under the music.
    void PlaySound(int sound, float volume) override;
    // After the delay, at the given volume; a delay of zero or less plays at once.
    void PlaySound(int sound, float volume, float delay);

    // What was heard last, and how many clips so far.
    int LastPlayed() const { return _lastPlayed; }
    int PlayCount() const { return _playCount; }
    float Volume() const;

    engine::AudioClipPtr buttonPush;
    engine::AudioClipPtr fireworks;
    engine::AudioClipPtr wick;
    engine::AudioClipPtr elevatorMove;
    engine::AudioClipPtr cannonShot;
    engine::AudioClipPtr cauldronDown;
    engine::AudioClipPtr petardFlew;
    engine::AudioClipPtr fallAnvil;
    engine::AudioClipPtr rocketLaunch;

private:
    engine::Routine PlaySoundDelay(int sound, float volume, float delay);
    void PlayAt(int sound, float volume);

    engine::Ref<engine::AudioSource> _soundController;
    std::array<engine::AudioClipPtr, ClipCount> _audio;
    int _lastPlayed = -1;
    int _playCount = 0;
};

// The obstacle sound player of the object tagged "SoundController", or null.
InteractiveObstacleSound* FindObstacleSound();

}  // namespace game::obstacles
