#pragma once
// The level's cut counter as the progress bar reads it: how many cubes the level has in all.
namespace game::ui {

class ICutProgress {
public:
    virtual ~ICutProgress() = default;
    virtual int TotalCubes() const = 0;
};

}  // namespace game::ui
