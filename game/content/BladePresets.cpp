#include "game/content/BladePresets.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

namespace {

// Pieces are scaled by the builder to (0.40591, y, 2.061771); these meshes undo that to a flat
// blade 0.8 wide and 0.2 deep.
constexpr float kMeshWidth = 2.0f;
constexpr float kMeshDepth = 0.1f;
constexpr float kSegmentLength = 5.0f;

engine::MaterialPtr BladeMaterial(const std::string& name, engine::Color tint, engine::Color rim) {
    auto material = engine::MakeMaterial(name, engine::ShaderKind::RimTint, tint);
    material->SetColor("_ColorTint", tint);
    material->SetColor("_RimColor", rim);
    return material;
}

// A segment grows upwards from its pivot.
engine::Template Segment(const std::string& name, engine::MaterialPtr material) {
    return {name, [material](engine::SceneObject& root) {
                engine::SceneObject& mesh = root.CreateChild("Mesh");
                mesh.SetLocalPosition({0, kSegmentLength * 0.5f, 0});
                mesh.SetLocalScale({kMeshWidth, kSegmentLength, kMeshDepth});
                mesh.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, material);
            }};
}

// The tip hangs from its pivot down to the blade's foot.
engine::Template Tip(const std::string& name, float height, float width, engine::MaterialPtr material) {
    return {name, [=](engine::SceneObject& root) {
                engine::SceneObject& mesh = root.CreateChild("Mesh");
                mesh.SetLocalPosition({0, -height * 0.5f, 0});
                mesh.SetLocalScale({width, height, kMeshDepth});
                mesh.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, material);
            }};
}

std::vector<BladePreset> MakePresets() {
    const auto steel = BladeMaterial("BladeSteel", {0.78f, 0.82f, 0.88f}, {1, 1, 1});
    const auto gold = BladeMaterial("BladeGold", {0.95f, 0.74f, 0.2f}, {1, 0.95f, 0.6f});
    const auto ruby = BladeMaterial("BladeRuby", {0.85f, 0.12f, 0.2f}, {1, 0.6f, 0.7f});
    return {
        {Segment("SteelSegment", steel), Tip("SteelTip", 2.0f, 1.2f, steel), 2.0f},
        {Segment("GoldSegment", gold), Tip("GoldTip", 3.0f, 1.0f, gold), 3.0f},
        {Segment("RubySegment", ruby), Tip("RubyTip", 4.0f, 0.7f, ruby), 4.0f},
    };
}

}  // namespace

const std::vector<BladePreset>& BladePresets() {
    static const std::vector<BladePreset> presets = MakePresets();
    return presets;
}

}  // namespace game::content
