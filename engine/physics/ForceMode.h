#pragma once
// How a force or torque added to a rigid body is turned into a change of velocity on the next step.

namespace engine {

enum class ForceMode {
    Force,           // newtons, acts over the step, divided by mass (or inertia)
    Acceleration,    // units/s², acts over the step, independent of mass
    Impulse,         // newton-seconds, at once, divided by mass (or inertia)
    VelocityChange,  // units/s, at once, independent of mass
};

}  // namespace engine
