#pragma once
// The level's start state, begun by the ad policy once the ads facade is found. The level controller
// implements it, so the ad policy reaches it without depending on the level folder.

namespace game::ads {

class ILevelStartState {
public:
    virtual ~ILevelStartState() = default;
    virtual void BeginStartState() = 0;
};

}  // namespace game::ads
