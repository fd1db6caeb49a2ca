/*
 * The effect methods choose a clip, a pitch and a volume and hand them to PlayEffect, which checks
 * the sound setting, takes an idle source from the pool and starts it. Awake has to come first,
 * since it fetches the store from which the settings are read; Start puts the object's own source
 * into the pool.
 */
#include "game/sound/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/sound/GameSettings.h"
#include "packages/screens/BaseGameWrapper.h"
#include "platform/haptics/Haptics.h"

namespace game::sound {

SoundController::SoundController(Clips clips)
    : _levelFinishSound(std::move(clips.levelFinishSound)),
      _finishLandingSound(std::move(clips.finishLandingSound)),
      _fallOnPlatformSound(std::move(clips.fallOnPlatformSound)),
      _keySound(std::move(clips.keySound)),
      _cristallSound(std::move(clips.cristallSound)),
      _loseSound(std::move(clips.loseSound)),
      _driveInSound(std::move(clips.driveInSound)),
      _breakSound(std::move(clips.breakSound)),
      _hostageSound(std::move(clips.hostageSound)),
      _returnInGameSound(std::move(clips.returnInGameSound)),
      _crystalSound(std::move(clips.crystalSound)) {}

void SoundController::Awake() {
    Instance = Self<SoundController>();
    _gameWrapper = BaseWrapper();
}

void SoundController::Start() {
    auto* own = GetComponent<engine::AudioSource>();
    if (own == nullptr) {
        own = &Object().AddComponent<engine::AudioSource>();
        own->SetPlayOnAwake(false);
    }
    _audioSource.emplace_back(own);
}

// The call is qualified because inside the class the plain name finds this method and not the free
// function.
bool SoundController::SoundOn() { return sound::SoundOn(_gameWrapper); }

bool SoundController::HapticOn() { return sound::HapticOn(_gameWrapper); }

// Returns the first pooled source that is not playing, and adds one when there is none. With a
// pool of one and three overlapping effects, the first takes the existing source and the other two
// add one each; a later effect reuses whichever has ended.
engine::AudioSource& SoundController::FreeSource() {
    for (const auto& source : _audioSource) {
        if (auto* free = source.Get(); free != nullptr && !free->IsPlaying()) return *free;
    }
    auto& added = Object().AddComponent<engine::AudioSource>();
    added.SetPlayOnAwake(false);
    _audioSource.emplace_back(&added);
    return added;
}

const engine::AudioClipPtr& SoundController::RandomClip(const std::vector<engine::AudioClipPtr>& clips) {
    // The method returns a reference, so the empty clip has to outlive the call. PlayEffect then
    // drops it without a sound.
    static const engine::AudioClipPtr none;
    if (clips.empty()) return none;
    // The index stays inside the list only while the integer Range leaves out its upper bound: for
    // three clips the call is Range(0, 3) and the last index is 2.
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void SoundController::PlayEffect(const engine::AudioClipPtr& clip, float pitch, float volume) {
    // Checked before FreeSource, so a muted or missing effect does not make the pool grow.
    if (!SoundOn() || !clip) return;
    engine::AudioSource& source = FreeSource();
    // All settings are written on each play, because a reused source still carries the pitch,
    // volume and clip of its last effect.
    source.SetPitch(pitch);
    source.SetVolume(volume);
    source.SetLoop(false);
    source.SetClip(clip);
    source.Play();
}

void SoundController::PlayLevelFinishedSound() { PlayEffect(_levelFinishSound, 1, 0.25f); }
void SoundController::PlayReturnInGame() { PlayEffect(_returnInGameSound, 1, 0.25f); }
void SoundController::PlayLandingFinishSound() { PlayEffect(_finishLandingSound, 1, 0.3f); }
void SoundController::PlayFallOnPlatformSound() { PlayEffect(RandomClip(_fallOnPlatformSound), 1, 0.5f); }
void SoundController::PlayKeySound() { PlayEffect(_keySound, 1, 0.6f); }
void SoundController::PlayCristallSound() { PlayEffect(_cristallSound, 2, 0.3f); }
void SoundController::PlayLoseSound() { PlayEffect(_loseSound, 1, 0.5f); }
void SoundController::PlayDriveInSound() { PlayEffect(_driveInSound, 1.5f, 0.1f); }
void SoundController::BreakSound() { PlayEffect(_breakSound, 1, 0.4f); }
void SoundController::HostageSound() { PlayEffect(_hostageSound, 1, 0.4f); }

void SoundController::CrystalSound(bool haptic) {
    // The haptic has its own setting and comes before PlayEffect, so it is given even when sound
    // is off.
    if (haptic && HapticOn()) platform::Haptics::Get().Selection();
    PlayEffect(RandomClip(_crystalSound), engine::Random::Range(1.0f, 1.5f), 0.5f);
}

}  // namespace game::sound
