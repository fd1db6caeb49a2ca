#pragma once
// The level states the hero and the play-area input move the level into. The level controller implements
// it, so the hero reaches it without depending on the level folder.

namespace game::level {

class ILevelStates {
public:
    virtual ~ILevelStates() = default;
    // The first press of a level: play begins.
    virtual void GameState() = 0;
    // The hero touched a fail object.
    virtual void FailState() = 0;
};

}  // namespace game::level
