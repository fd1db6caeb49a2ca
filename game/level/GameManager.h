#pragma once
// The level controller on "GameManager". For now only what the hero control needs: the game state
// on the first press, the fail state and the final state once per level.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game::level {

class GameManager final : public engine::Behaviour {
public:
    static constexpr float FinishSoundDuration = 0.5f;

    void GameState();
    void FailState();
    void FinalState(int reward);

    int FailCount() const { return _failCount; }
    bool GameStarted() const { return _gameStarted; }
    bool IsFinished() const { return _finished; }

    engine::Event<> failed;
    engine::Event<int> finished;

private:
    engine::Routine FinalStateRoutine(int reward);

    int _failCount = 0;
    bool _gameStarted = false;
    bool _finished = false;
};

}  // namespace game::level
