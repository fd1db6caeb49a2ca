#pragma once
// What the shared aim panel drives: a finale that takes one power factor (0 to 1) from a tap.
namespace game::finish {

class AimPanel {
public:
    virtual ~AimPanel() = default;
    virtual void AimSet(float kf) = 0;
};

}  // namespace game::finish
