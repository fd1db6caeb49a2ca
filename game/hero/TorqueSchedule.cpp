/*
 * Computes the tipping torque purely from its arguments, so the caller has to count the steps.
 */
#include "game/hero/TorqueSchedule.h"

#include <algorithm>

namespace game::level {

std::optional<double> TorqueSchedule::AtStep(int step, float bladeHeight, float maxLong) {
    // A height of 30 gives 12 - 3 = 9, so steps 0 to 8 push; from a height of 120 there is no push
    // at all.
    if (static_cast<float>(step) >= 12.0f - bladeHeight / 10.0f) return std::nullopt;
    return std::max(bladeHeight, MinTorqueLength) * step * TorquePerUnit / maxLong;
}

}  // namespace game::level
