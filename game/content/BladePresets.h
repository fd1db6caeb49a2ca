#pragma once
// The twelve blade skins, one per blade product in shop order: a segment and a tip template each, how
// high the tip reaches, and the shaft's own look; and the shaft every skin is built around, which always
// spans the blade's whole length.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace game::content {

struct BladePreset {
    engine::Template segment;
    engine::Template tip;
    float tipHeight = 2;
    engine::MaterialPtr shaft;
};

inline constexpr int kBladeSkinCount = 12;

const std::vector<BladePreset>& BladePresets();
const engine::MaterialPtr& BladeShaftMaterial();

// A short upright blade of skin `index` for shop previews: its foot marked by the child "SpawnPoint".
void BuildBladeModel(engine::SceneObject& root, int index);

}  // namespace game::content
