#include "game/level/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace game::level {

void GameManager::GameState() { _gameStarted = true; }

void GameManager::FailState() {
    ++_failCount;
    engine::Log::Info("Level failed");
    failed.Invoke();
}

void GameManager::FinalState(int reward) { StartRoutine(FinalStateRoutine(reward)); }

engine::Routine GameManager::FinalStateRoutine(int reward) {
    co_await engine::Seconds(FinishSoundDuration);
    if (_finished) co_return;  // a level is won once, whichever finish calls first
    _finished = true;
    engine::Log::Info(engine::Cat("Level finished with reward ", reward));
    finished.Invoke(reward);
}

}  // namespace game::level
