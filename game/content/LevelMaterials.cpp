#include "game/content/LevelMaterials.h"

namespace game::content {

namespace {

// A joint across the road at every repeat of the picture, so the road shows it moves under the camera.
std::shared_ptr<const engine::Texture> RoadJoints() {
    auto picture = std::make_shared<engine::Texture>("RoadJoints", 128, 1);
    picture->SetPixel(0, 0, {0.86f, 0.85f, 0.84f, 1});
    picture->SetPixel(1, 0, {0.9f, 0.89f, 0.88f, 1});
    return picture;
}

}  // namespace

const LevelMaterials& Level() {
    static const LevelMaterials materials = [] {
        using engine::MakeMaterial;
        using engine::ShaderKind;
        LevelMaterials m;
        // A light road, so blocks and the hero stand out on it; its side takes the level's road picture.
        m.ground = MakeMaterial("Road", ShaderKind::Lit, {0.8f, 0.76f, 0.7f, 1});
        m.ground->SetTexture("_MainTex", RoadJoints());
        m.groundSide = MakeMaterial("RoadSide", ShaderKind::Lit, {0.88f, 0.86f, 0.84f, 1});
        m.danger = MakeMaterial("Danger", ShaderKind::Lit, {0.95f, 0.2f, 0.16f, 1});
        m.fail = MakeMaterial("Spikes", ShaderKind::Lit, {0.3f, 0.28f, 0.36f, 1});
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
