#pragma once
// The hostage of each world theme: a person in the theme's colours, idle in the cage, then dancing.
#include "engine/core/Template.h"

namespace game::content {

inline constexpr int HostageThemes = 4;
engine::Template HostageTemplate(int world);

}  // namespace game::content
