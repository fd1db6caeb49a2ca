#include "game/content/BladePresets.h"

#include <algorithm>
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

// What tells the skins apart: colours, the band's width, and for the rarer ones a stud or side spikes.
struct BladeLook {
    const char* name;
    engine::Color band, rim, shaft;
    float widthExtra = 0;  // added to the band's width
    bool stud = false;
    engine::Color studColour{1, 1, 1, 1};
    bool spikes = false;
};

const BladeLook kLooks[kBladeSkinCount] = {
    {"Steel", {0.66f, 0.71f, 0.8f}, {0.85f, 0.9f, 1}, {0.8f, 0.85f, 0.92f}},
    {"Gold", {0.98f, 0.76f, 0.22f}, {1, 0.95f, 0.6f}, {0.9f, 0.82f, 0.55f}},
    {"Ruby", {0.9f, 0.16f, 0.26f}, {1, 0.6f, 0.7f}, {0.85f, 0.75f, 0.78f}},
    {"Emerald", {0.12f, 0.75f, 0.4f}, {0.6f, 1, 0.75f}, {0.75f, 0.88f, 0.8f}},
    {"Sapphire", {0.15f, 0.35f, 0.95f}, {0.6f, 0.75f, 1}, {0.78f, 0.82f, 0.95f}, 0.1f, true, {1, 1, 1}},
    {"Amethyst", {0.62f, 0.25f, 0.9f}, {0.9f, 0.7f, 1}, {0.85f, 0.78f, 0.92f}, 0.1f, true, {1, 0.85f, 0.3f}},
    {"Obsidian", {0.12f, 0.1f, 0.16f}, {0.7f, 0.4f, 1}, {0.3f, 0.28f, 0.36f}, 0.1f, true, {0.7f, 0.3f, 1}},
    {"Frost", {0.7f, 0.92f, 1}, {1, 1, 1}, {0.88f, 0.96f, 1}, 0.1f, true, {0.3f, 0.7f, 1}},
    {"Lava", {1, 0.42f, 0.08f}, {1, 0.9f, 0.3f}, {0.35f, 0.2f, 0.15f}, 0.2f, true, {1, 0.95f, 0.3f}, true},
    {"Candy", {1, 0.45f, 0.75f}, {1, 1, 1}, {1, 0.92f, 0.96f}, 0.2f, true, {0.4f, 0.9f, 1}, true},
    {"Neon", {0.3f, 1, 0.35f}, {0.9f, 1, 0.5f}, {0.15f, 0.2f, 0.15f}, 0.2f, true, {1, 0.2f, 0.8f}, true},
    {"Royal", {0.45f, 0.1f, 0.55f}, {1, 0.82f, 0.3f}, {0.98f, 0.8f, 0.3f}, 0.2f, true, {1, 0.85f, 0.2f}, true},
};

engine::MaterialPtr BladeMaterial(const std::string& name, engine::Color tint, engine::Color rim) {
    auto material = engine::MakeMaterial(name, engine::ShaderKind::RimTint, tint);
    material->SetColor("_ColorTint", tint);
    material->SetColor("_RimColor", rim);
    material->SetFloat("_RimPower", 2.0f);
    return material;
}

engine::SceneObject& Mesh(engine::SceneObject& root, engine::PrimitiveType type, engine::Vec3 at, engine::Vec3 size,
                          const engine::MaterialPtr& material) {
    engine::SceneObject& mesh = root.CreateChild("Mesh");
    mesh.SetLocalPosition(at);
    mesh.SetLocalScale({size.x / kBuilderX, size.y, size.z / kBuilderZ});
    mesh.AddComponent<engine::MeshRenderer>(type, material);
    return mesh;
}

struct SkinPaints {
    engine::MaterialPtr band, stud, shaft;
};

// One band from `bottom`, `height` high, with the look's stud and spikes at its middle.
void Band(engine::SceneObject& root, const BladeLook& look, const SkinPaints& paints, float bottom, float height, float width) {
    const float middle = bottom + height * 0.5f;
    Mesh(root, engine::PrimitiveType::Cube, {0, middle, 0}, {width, height, kBandDepth}, paints.band);
    if (look.stud) Mesh(root, engine::PrimitiveType::Sphere, {0, middle, -kBandDepth * 0.5f}, {0.36f, 0.36f, 0.14f}, paints.stud);
    if (look.spikes) {
        for (const float side : {-1.0f, 1.0f}) {
            Mesh(root, engine::PrimitiveType::Cube, {side * (width * 0.5f + 0.12f), middle, 0}, {0.24f, height * 0.4f, 0.12f},
                 paints.band);
        }
    }
}

std::vector<BladePreset> MakePresets() {
    std::vector<BladePreset> presets;
    for (const BladeLook& look : kLooks) {
        const std::string name = look.name;
        SkinPaints paints{BladeMaterial(name == "Steel" ? "BladeSteelBand" : "Blade" + name, look.band, look.rim),
                          BladeMaterial("Blade" + name + "Stud", look.studColour, {1, 1, 1}),
                          BladeMaterial("Blade" + name + "Shaft", look.shaft, {0.9f, 0.95f, 1})};
        const float width = kBandWidth + look.widthExtra;
        // A band grows upwards from its pivot; the foot cap hangs from its pivot down to the blade's foot.
        engine::Template segment{name + "Segment", [look, paints, width](engine::SceneObject& root) {
                                     Band(root, look, paints, 0, kBandLength, width);
                                 }};
        engine::Template tip{name + "Tip", [paints, width](engine::SceneObject& root) {
                                 Mesh(root, engine::PrimitiveType::Cube, {0, -kFootCapHeight * 0.5f, 0},
                                      {width + 0.1f, kFootCapHeight, kBandDepth}, paints.band);
                             }};
        presets.push_back({std::move(segment), std::move(tip), kFootCapHeight, paints.shaft});
    }
    return presets;
}

}  // namespace

const engine::MaterialPtr& BladeShaftMaterial() { return BladePresets().front().shaft; }

const std::vector<BladePreset>& BladePresets() {
    static const std::vector<BladePreset> presets = MakePresets();
    return presets;
}

void BuildBladeModel(engine::SceneObject& root, int index) {
    const BladePreset& preset = BladePresets()[static_cast<std::size_t>(std::clamp(index, 0, kBladeSkinCount - 1))];
    // Two units tall around its pivot, the foot at y −1, dressed by the skin's own pieces shortened; the
    // pieces' root undoes the builder's scale, as on the hero's blade.
    constexpr float kHalf = 1.0f, kShorten = 0.18f;
    engine::SceneObject& pieces = root.CreateChild("Pieces");
    pieces.SetLocalScale({kBuilderX, 1, kBuilderZ});
    Mesh(pieces, engine::PrimitiveType::Cube, {0, 0, 0}, {0.8f, 2 * kHalf, 0.2f}, preset.shaft);
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& band = pieces.CreateChild("Band");
        band.SetLocalPosition({0, -kHalf + 0.1f + 0.65f * static_cast<float>(i), 0});
        band.SetLocalScale({1, kShorten, 1});
        preset.segment.build(band);
    }
    engine::SceneObject& tip = pieces.CreateChild("Tip");
    tip.SetLocalPosition({0, -kHalf + kFootCapHeight * kShorten, 0});
    tip.SetLocalScale({1, kShorten, 1});
    preset.tip.build(tip);
    engine::SceneObject& spawn = root.CreateChild("SpawnPoint");
    spawn.SetLocalPosition({0, -kHalf, 0});
}

}  // namespace game::content
