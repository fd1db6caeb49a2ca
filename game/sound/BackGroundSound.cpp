/*
 * Picks a music loop by a number kept in the preferences and plays it after a short delay. Start
 * loads the number, ChangeLoop stores a new one and requests playback, and PlayAfterDelay makes
 * the final choice between playing and stopping.
 */
#include "game/sound/BackGroundSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/sound/GameSettings.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::sound {

void BackGroundSound::Awake() { _gameWrapper = BaseWrapper(); }

void BackGroundSound::Start() {
    _loopNumber = engine::Preferences::GetInt(LoopNumProperty, 0);
    _audioSource = GetComponent<engine::AudioSource>();
    _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
}

// A negative number means the crystal loop. With three loops, 2 gives the last and 3 falls back to
// the first. The static null clip gives the returned reference something lasting to bind to when
// there are no loops.
const engine::AudioClipPtr& BackGroundSound::SelectedLoop() const {
    static const engine::AudioClipPtr none;
    if (_loopNumber < 0) return _crystaslLoop;
    if (_loops.empty()) return none;
    const auto index = static_cast<std::size_t>(_loopNumber);
    return index < _loops.size() ? _loops[index] : _loops.front();
}

// The sound setting is fixed at the call, but the loop number is read after the wait: changing to
// 1 and then 2 within the delay makes both routines play loop 2.
void BackGroundSound::PlayMusic(bool isSoundEnabledbySettings) { StartRoutine(PlayAfterDelay(isSoundEnabledbySettings)); }

void BackGroundSound::ChangeLoop(int num) {
    engine::Preferences::SetInt(LoopNumProperty, num);
    _loopNumber = engine::Preferences::GetInt(LoopNumProperty, 0);
    PlayMusic(SoundOn(_gameWrapper));
}

engine::Routine BackGroundSound::PlayAfterDelay(bool isSoundEnabledbySettings) {
    for (int i = 0; i < StartDelayFrames; ++i) co_await engine::NextFrame();
    engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) {
        engine::Log::Error(engine::Cat("BackGroundSound on \"", Object().Name(), "\" has no audio source"));
        co_return;
    }
    const bool musicAllowed = _lunavexConfig && _lunavexConfig->BackgroundMusicLoopEnabled();
    if (isSoundEnabledbySettings && musicAllowed && SelectedLoop()) {
        // The size is cast to int to keep the comparison signed; otherwise -1, the crystal loop,
        // would count as past the end.
        if (_loopNumber >= static_cast<int>(_loops.size())) {
            engine::Log::Warning(engine::Cat("Loop ", _loopNumber, " is past the last of ", _loops.size(), " loops; playing loop 0"));
        }
        source->SetClip(SelectedLoop());
        source->Play();
    } else {
        // A disabled setting, a configuration without music and a missing clip all silence
        // whatever was playing.
        source->Stop();
    }
}

}  // namespace game::sound
