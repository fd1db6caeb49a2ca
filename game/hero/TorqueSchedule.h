#pragma once
// The push that tips a released blade over: a torque about -z on each physics step, growing with the
// step, stronger for a longer blade, for fewer steps the longer the blade is.
#include <optional>

namespace game::level {

struct TorqueSchedule {
    static constexpr double TorquePerUnit = 3000000.0;
    static constexpr float MinTorqueLength = 30.0f;  // shorter blades are pushed as if this long

    // The torque of the given step (from 0) for a blade of this height; nothing once the push is over.
    static std::optional<double> AtStep(int step, float bladeHeight, float maxLong);
};

}  // namespace game::level
