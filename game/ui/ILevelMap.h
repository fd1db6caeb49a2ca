#pragma once
// The level's map as the final-screen companions read it: which level is played, and whether it is a
// crystal-rush level.
namespace game::ui {

class ILevelMap {
public:
    virtual ~ILevelMap() = default;
    virtual int CurrentLevel() const = 0;
    virtual bool isCrystalLevel() const = 0;
};

}  // namespace game::ui
