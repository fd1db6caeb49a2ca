/*
 * A request to switch the music or its loop is noted in _loopRequested at once, but carried out by
 * a routine that waits for the end of the frame and only then calls the music component.
 */
#include "game/sound/LoopEnable.h"

#include "engine/core/World.h"
#include "game/sound/BackGroundSound.h"
#include "game/sound/GameSettings.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::sound {

void LoopEnable::Awake() { _gameWrapper = BaseWrapper(); }

void LoopEnable::TurnLoop(bool enable) {
    // Set before the routine gets to the music, so LoopRequested already answers for this request.
    _loopRequested = enable;
    StartRoutine(PlayAtEndOfFrame(enable));
}

void LoopEnable::PlayLoopWithSoundSettings() {
    TurnLoop(SoundOn(_gameWrapper));
}

void LoopEnable::ChangeLoop(int num) {
    _loopRequested = SoundOn(_gameWrapper);  // a new loop plays as the sound setting allows
    StartRoutine(ChangeAtEndOfFrame(num));
}

void LoopEnable::SetCrystalLoop() { ChangeLoop(-1); }

// Searches by name on first use and keeps the result. While nothing is found the next call
// searches again, so callers must accept null.
BackGroundSound* LoopEnable::Music() {
    if (!_backGroundSound) {
        if (engine::SceneObject* holder = engine::Find(BackGroundSoundName)) {
            _backGroundSound = holder->GetComponent<BackGroundSound>();
        }
    }
    return _backGroundSound.Get();
}

engine::Routine LoopEnable::PlayAtEndOfFrame(bool enable) {
    // The music is looked up after the wait, so an object created later in the same frame is still
    // found.
    co_await engine::EndOfFrame();
    if (BackGroundSound* music = Music()) music->PlayMusic(enable);
}

engine::Routine LoopEnable::ChangeAtEndOfFrame(int num) {
    co_await engine::EndOfFrame();
    if (BackGroundSound* music = Music()) music->ChangeLoop(num);
}

}  // namespace game::sound
