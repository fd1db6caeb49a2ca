#pragma once
// The finale finishes, one template each, and their reward ranges as authored (what the tests hold
// each of them to).
#include "engine/core/Template.h"

namespace game::content {

struct RewardRange {
    int min = 0;
    int max = 0;
};

const engine::Template& RocketFinale();
inline constexpr RewardRange RocketRewards{40, 400};

const engine::Template& CatapultFinale();
inline constexpr RewardRange CatapultRewards{20, 300};

const engine::Template& WheelFinale();
inline constexpr RewardRange WheelRewards{50, 300};

const engine::Template& HammerFinale();
inline constexpr RewardRange HammerRewards{20, 350};

const engine::Template& FerrisWheelFinale();
// The row under the wheel pays 5 to 15 for a blade that breaks no box.
inline constexpr RewardRange FerrisRewards{30, 400};

const engine::Template& AbyssFinale();
inline constexpr RewardRange AbyssRewards{0, 300};
const engine::Template& GoversFinale();
inline constexpr RewardRange GoversRewards{20, 250};
const engine::Template& GloveFinale();
inline constexpr RewardRange GloveRewards{40, 250};
const engine::Template& DrumFinale();
// Blocks beyond the drum pay 10 to a hero that goes past it.
inline constexpr RewardRange DrumRewards{20, 300};
const engine::Template& ScalingFinale();
inline constexpr RewardRange ScalingRewards{20, 200};
const engine::Template& GrowingFinale();
inline constexpr RewardRange GrowingRewards{10, 200};

}  // namespace game::content
