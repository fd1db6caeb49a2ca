#pragma once
// The level's colour-scheme rotation as the final screen reaches it: one step on after a won level.
namespace game::ui {

class IColorSchemeRotation {
public:
    virtual ~IColorSchemeRotation() = default;
    virtual void NextColorScheme() = 0;
};

}  // namespace game::ui
