#pragma once
// Materials of the cuttable blocks, with the colour properties the cutting code sets.
#include "engine/render/Material.h"

namespace game::content {

struct CutMaterials {
    engine::MaterialPtr cube;          // rim-lit tint; rows are recoloured by height
    engine::MaterialPtr stayHalf;      // the half of a cut cube that stays where the cube was
    engine::MaterialPtr afterFullCut;  // an obstacle whose cubes are all cut: glows, then fades
};

// One shared set per run; scenes keep the same materials across reloads.
const CutMaterials& Materials();

}  // namespace game::content
