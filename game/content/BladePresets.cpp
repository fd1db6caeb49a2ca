#include "game/content/BladePresets.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

namespace {

// Pieces are scaled by the builder to (0.40591, y, 2.061771); these sizes undo that to world units.
constexpr float kBuilderX = 0.40591f;
constexpr float kBuilderZ = 2.061771f;
// The shaft under the hero is 0.8 by 0.2; a skin's bands and foot cap sit a little proud of it.
constexpr float kBandWidth = 0.92f;
constexpr float kBandDepth = 0.28f;
// The builder places whole pieces 5 apart and lets the top piece lag the length by up to 7: bands 3 long
// from their pivot never reach past the hero's feet, and the shaft shows between and above them.
constexpr float kBandLength = 3.0f;
constexpr float kFootCapHeight = 0.5f;

engine::MaterialPtr BladeMaterial(const std::string& name, engine::Color tint, engine::Color rim) {
    auto material = engine::MakeMaterial(name, engine::ShaderKind::RimTint, tint);
    material->SetColor("_ColorTint", tint);
    material->SetColor("_RimColor", rim);
    material->SetFloat("_RimPower", 2.0f);
    return material;
}

engine::SceneObject& Piece(engine::SceneObject& root, float bottom, float height, float width, const engine::MaterialPtr& material) {
    engine::SceneObject& mesh = root.CreateChild("Mesh");
    mesh.SetLocalPosition({0, bottom + height * 0.5f, 0});
    mesh.SetLocalScale({width / kBuilderX, height, kBandDepth / kBuilderZ});
    mesh.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, material);
    return mesh;
}

// A band grows upwards from its pivot.
engine::Template Segment(const std::string& name, engine::MaterialPtr material) {
    return {name, [material](engine::SceneObject& root) { Piece(root, 0, kBandLength, kBandWidth, material); }};
}

// The foot cap hangs from its pivot down to the blade's foot.
engine::Template Tip(const std::string& name, float width, engine::MaterialPtr material) {
    return {name, [=](engine::SceneObject& root) { Piece(root, -kFootCapHeight, kFootCapHeight, width, material); }};
}

std::vector<BladePreset> MakePresets() {
    const auto steelBand = BladeMaterial("BladeSteelBand", {0.66f, 0.71f, 0.8f}, {0.85f, 0.9f, 1});
    const auto gold = BladeMaterial("BladeGold", {0.98f, 0.76f, 0.22f}, {1, 0.95f, 0.6f});
    const auto ruby = BladeMaterial("BladeRuby", {0.9f, 0.16f, 0.26f}, {1, 0.6f, 0.7f});
    return {
        {Segment("SteelSegment", steelBand), Tip("SteelTip", kBandWidth, steelBand), kFootCapHeight},
        {Segment("GoldSegment", gold), Tip("GoldTip", kBandWidth + 0.1f, gold), kFootCapHeight},
        {Segment("RubySegment", ruby), Tip("RubyTip", kBandWidth + 0.2f, ruby), kFootCapHeight},
    };
}

}  // namespace

const engine::MaterialPtr& BladeShaftMaterial() {
    static const engine::MaterialPtr shaft = BladeMaterial("BladeSteel", {0.8f, 0.85f, 0.92f}, {0.9f, 0.95f, 1});
    return shaft;
}

const std::vector<BladePreset>& BladePresets() {
    static const std::vector<BladePreset> presets = MakePresets();
    return presets;
}

}  // namespace game::content
