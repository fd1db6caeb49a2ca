#pragma once
// The chooser of the next composition once the authored levels are used up.
namespace game::level {

class NextLevelPreload {
public:
    virtual ~NextLevelPreload() = default;
    virtual int NextLevel() const = 0;
    virtual void GenerateNextLevelIndex(int delta, bool preload = true) = 0;
};

}  // namespace game::level
