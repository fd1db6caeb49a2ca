#include "game/content/WorldThemes.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/HostageTemplates.h"
#include "game/content/LevelMaterials.h"

namespace game::content {

namespace {

struct Shape {
    engine::PrimitiveType type;
    engine::Vec3 position;
    engine::Vec3 scale;
};

// Scenery stands far behind the road (z > 60), repeated along the level.
engine::Template Scenery(const std::string& name, engine::Color colour, std::vector<Shape> shapes) {
    auto material = engine::MakeMaterial(name, engine::ShaderKind::Lit, colour);
    return {name, [material, shapes](engine::SceneObject& root) {
                for (int repeat = 0; repeat < 8; ++repeat) {
                    for (const Shape& s : shapes) {
                        engine::SceneObject& piece = root.CreateChild("Piece");
                        piece.SetLocalPosition(s.position + engine::Vec3{static_cast<float>(repeat) * 120.0f, 0, 0});
                        piece.SetLocalScale(s.scale);
                        piece.AddComponent<engine::MeshRenderer>(s.type, material);
                    }
                }
            }};
}

engine::Color Rgb(int r, int g, int b) { return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1}; }

std::shared_ptr<const engine::Texture> Stripes(const std::string& name, engine::Color a, engine::Color b) {
    auto texture = std::make_shared<engine::Texture>(name, 16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, (x / 4) % 2 == 0 ? a : b);
    }
    return texture;
}

}  // namespace

const std::vector<level::MapBackgroundPreset>& WorldThemes() {
    using engine::PrimitiveType;
    static const std::vector<level::MapBackgroundPreset> themes = {
        {Scenery("Meadow", Rgb(110, 180, 95),
                 {{PrimitiveType::Sphere, {20, -10, 90}, {60, 40, 30}}, {PrimitiveType::Sphere, {80, -14, 110}, {80, 50, 30}}}),
         HostageTemplate(0), Rgb(190, 230, 255), Rgb(200, 235, 250), Rgb(150, 205, 245), {60, 320}},
        {Scenery("Desert", Rgb(220, 180, 110),
                 {{PrimitiveType::Cube, {30, 0, 100}, {20, 40, 20}}, {PrimitiveType::Cylinder, {90, -5, 120}, {12, 30, 12}}}),
         HostageTemplate(1), Rgb(255, 220, 170), Rgb(250, 215, 165), Rgb(245, 190, 130), {50, 280}},
        {Scenery("Glacier", Rgb(225, 240, 250),
                 {{PrimitiveType::Cube, {40, 5, 110}, {30, 60, 30}}, {PrimitiveType::Sphere, {100, -10, 95}, {50, 35, 30}}}),
         HostageTemplate(2), Rgb(215, 235, 250), Rgb(230, 240, 250), Rgb(185, 215, 240), {40, 260}},
        {Scenery("Dusk", Rgb(80, 60, 120),
                 {{PrimitiveType::Cylinder, {25, 10, 105}, {10, 50, 10}}, {PrimitiveType::Cube, {85, 0, 115}, {25, 45, 25}}}),
         HostageTemplate(3), Rgb(250, 150, 120), Rgb(120, 80, 130), Rgb(90, 60, 110), {45, 300}},
    };
    return themes;
}

const std::vector<level::CrystalLevelProperty>& CrystalSchemes() {
    using engine::PrimitiveType;
    static const std::vector<level::CrystalLevelProperty> schemes = {
        {Scenery("CrystalCave", Rgb(40, 90, 110), {{PrimitiveType::Cube, {30, 0, 100}, {15, 60, 15}}}), Rgb(60, 200, 220),
         Rgb(20, 70, 90), Rgb(90, 240, 255), Rgb(30, 90, 110)},
        {Scenery("CrystalDusk", Rgb(70, 40, 100), {{PrimitiveType::Sphere, {40, -5, 110}, {40, 50, 30}}}), Rgb(200, 110, 230),
         Rgb(60, 25, 90), Rgb(240, 120, 255), Rgb(70, 30, 100)},
    };
    return schemes;
}

const RoadPresets& RoadColourPresets() {
    static const RoadPresets presets = [] {
        RoadPresets p;
        p.roadTextures = {Stripes("RoadGrey", Rgb(150, 150, 160), Rgb(130, 130, 140)),
                          Stripes("RoadSand", Rgb(210, 190, 150), Rgb(190, 170, 130)),
                          Stripes("RoadIce", Rgb(200, 225, 240), Rgb(180, 205, 225)),
                          Stripes("RoadBrick", Rgb(170, 100, 80), Rgb(150, 85, 70)),
                          Stripes("RoadMoss", Rgb(120, 160, 100), Rgb(100, 140, 85))};
        p.top = {Rgb(120, 190, 250), Rgb(250, 200, 140), Rgb(190, 220, 250), Rgb(240, 140, 110), Rgb(150, 220, 170)};
        p.bottom = {Rgb(220, 240, 255), Rgb(255, 235, 200), Rgb(235, 245, 255), Rgb(255, 200, 170), Rgb(220, 250, 225)};
        p.clouds = {Rgb(40, 40, 50), Rgb(60, 45, 30), Rgb(30, 45, 60), Rgb(60, 30, 40), Rgb(30, 55, 35)};
        return p;
    }();
    return presets;
}

}  // namespace game::content
