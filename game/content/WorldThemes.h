#pragma once
// The four world themes (scenery, sky colours, fog; the music loop is the theme's index), the two
// crystal-rush schemes and the road colour presets.
#include <vector>

#include "engine/render/Texture.h"
#include "game/level/CrystalLevelProperty.h"
#include "game/level/MapBackgroundPreset.h"

namespace game::content {

struct RoadPresets {
    std::vector<std::shared_ptr<const engine::Texture>> roadTextures;
    std::vector<engine::Color> top;
    std::vector<engine::Color> bottom;
    std::vector<engine::Color> clouds;
};

const std::vector<level::MapBackgroundPreset>& WorldThemes();
const std::vector<level::CrystalLevelProperty>& CrystalSchemes();
const RoadPresets& RoadColourPresets();

}  // namespace game::content
