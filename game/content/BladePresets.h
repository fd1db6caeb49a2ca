#pragma once
// The blade skins: a segment and a tip template each, and how high the tip reaches; and the shaft every
// skin is built around, which always spans the blade's whole length.
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace game::content {

struct BladePreset {
    engine::Template segment;
    engine::Template tip;
    float tipHeight = 2;
};

const std::vector<BladePreset>& BladePresets();
const engine::MaterialPtr& BladeShaftMaterial();

}  // namespace game::content
