#pragma once
// Shared materials of the level pieces: ground, hazards, crystals, diamonds, billboards, scenery.
#include "engine/render/Material.h"

namespace game::content {

struct LevelMaterials {
    engine::MaterialPtr ground;
    engine::MaterialPtr groundSide;
    engine::MaterialPtr danger;
    engine::MaterialPtr fail;
    engine::MaterialPtr crystal;  // tinted per crystal scheme
    engine::MaterialPtr diamond;
    engine::MaterialPtr billboard;
    engine::MaterialPtr cloud;
    engine::MaterialPtr scenery;
};

const LevelMaterials& Level();

}  // namespace game::content
