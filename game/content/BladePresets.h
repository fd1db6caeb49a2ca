#pragma once
// The blade skins: a segment and a tip template each, and how high the tip reaches.
#include <vector>

#include "engine/core/Template.h"

namespace game::content {

struct BladePreset {
    engine::Template segment;
    engine::Template tip;
    float tipHeight = 2;
};

const std::vector<BladePreset>& BladePresets();

}  // namespace game::content
