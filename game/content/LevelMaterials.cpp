#include "game/content/LevelMaterials.h"

namespace game::content {

const LevelMaterials& Level() {
    static const LevelMaterials materials = [] {
        using engine::MakeMaterial;
        using engine::ShaderKind;
        LevelMaterials m;
        m.ground = MakeMaterial("Road", ShaderKind::Lit, {0.55f, 0.58f, 0.62f, 1});
        m.groundSide = MakeMaterial("RoadSide", ShaderKind::Lit, {0.42f, 0.44f, 0.48f, 1});
        m.danger = MakeMaterial("Danger", ShaderKind::Lit, {0.9f, 0.15f, 0.1f, 1});
        m.fail = MakeMaterial("Spikes", ShaderKind::Lit, {0.25f, 0.25f, 0.3f, 1});
        m.crystal = MakeMaterial("Crystal", ShaderKind::RimTint, {0.6f, 0.9f, 1.0f, 1});
        m.crystal->SetColor("_ColorTint", {0.6f, 0.9f, 1.0f, 1});
        m.diamond = MakeMaterial("Diamond", ShaderKind::RimTint, {0.4f, 0.95f, 1.0f, 1});
        m.diamond->SetColor("_ColorTint", {0.4f, 0.95f, 1.0f, 1});
        m.billboard = MakeMaterial("Billboard", ShaderKind::Unlit, {0.95f, 0.95f, 0.85f, 1});
        m.cloud = MakeMaterial("Cloud", ShaderKind::Lit, {1, 1, 1, 1});
        m.scenery = MakeMaterial("Scenery", ShaderKind::Lit, {0.5f, 0.7f, 0.5f, 1});
        return m;
    }();
    return materials;
}

}  // namespace game::content
