#pragma once
// The sprints' location badges: a round picture of the place a run of levels leads through, shown at
// the start of the worlds bar and as the final screen's mission icon.
#include <array>

#include "packages/screens/layout/SpritePixels.h"

namespace packages::screens::sprites {

enum class SprintPlace { Meadow, Desert, Glacier, Evening };

inline constexpr std::array<const char*, 4> SprintBadgeNames = {"sprintMeadow", "sprintDesert", "sprintGlacier", "sprintEvening"};

Pixels SprintBadge(int size, SprintPlace place);

}  // namespace packages::screens::sprites
