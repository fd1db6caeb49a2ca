/*
 * Defines the looks a level can take: four world themes, two crystal schemes and the road's
 * textures and colours. The theme functions list simple shapes and a palette, and Scenery turns
 * these into a template whose builder creates the plain, the depths and the repeated pieces.
 * Strata paints the road's side textures pixel by pixel. The three public functions build their
 * tables on first call and return references to the same static data from then on.
 */
#include "game/content/WorldThemes.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/HostageTemplates.h"
#include "game/content/LevelMaterials.h"

namespace game::content {

namespace {

using engine::PrimitiveType;

// One primitive of a scenery, filled by position in the lists below; a shape that leaves out the
// turn stands square to the road.
struct Shape {
    PrimitiveType type;
    engine::Vec3 position;
    engine::Vec3 scale;
    // Used as an unchecked index, so it must be below the number of colours passed to Scenery.
    int colour;  // index into the scenery's colours
    float turn = 0;  // about y, degrees
};

// Scenery stands on a wide plain behind the road (z 16 to 195, just short of the distant hills' picture),
// its pieces repeated along the level: small props near, wide hills far, which the fog fades towards
// the sky. Shapes are placed from the plain's surface; the first colour is the plain's, the last the
// depths' under the road.
constexpr float kPlainTop = -2;
// The plain's block is 32 high, from here up to kPlainTop.
constexpr float kDepthsTop = -34;

// The materials are made once, here, and captured by the builder, so all pieces of one colour
// share a material in every instance. The palette must not be empty, since its first and last
// entries are always used.
engine::Template Scenery(const std::string& name, const std::vector<engine::Color>& colours, std::vector<Shape> shapes) {
    std::vector<engine::MaterialPtr> materials;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        materials.push_back(engine::MakeMaterial(name + std::to_string(i), engine::ShaderKind::Lit, colours[i]));
    }
    return {name, [materials, shapes](engine::SceneObject& root) {
                // The plain is a block down to the depths, so a gap in the road shows a wall and a floor
                // far below; the floor is one-sided, never in the way of a camera following a fall.
                engine::SceneObject& plain = root.CreateChild("Plain");
                // Centred at height -18 and 32 high, the block spans -34 to -2. Its depth of 179
                // around z 105.5 gives 16 to 195, and its length runs from x -300 to 1500.
                plain.SetLocalPosition({600, (kPlainTop + kDepthsTop) * 0.5f, 105.5f});
                plain.SetLocalScale({1800, kPlainTop - kDepthsTop, 179});
                plain.AddComponent<engine::MeshRenderer>(PrimitiveType::Cube, materials.front());
                engine::SceneObject& depths = root.CreateChild("Depths");
                depths.SetLocalPosition({600, kDepthsTop, -22});
                // Covers 1800 by 76 units: around z -22 that is -60 to 16, so the floor's far edge
                // meets the foot of the plain's front face.
                depths.SetLocalScale({180, 1, 7.6f});  // the plane primitive is 10 across
                depths.AddComponent<engine::MeshRenderer>(PrimitiveType::Plane, materials.back());
                // Eight copies at a step of 120 put the last at an offset of 840. Shape positions
                // are therefore chosen within 0 to 120 in x, while the wide hills spill over and
                // overlap their neighbours.
                for (int repeat = 0; repeat < 8; ++repeat) {
                    for (const Shape& s : shapes) {
                        engine::SceneObject& piece = root.CreateChild("Piece");
                        // Adding kPlainTop here lets the shape lists treat height 0 as the ground.
                        piece.SetLocalPosition(s.position +
                                               engine::Vec3{static_cast<float>(repeat) * 120.0f, kPlainTop, 0});
                        piece.SetLocalEulerAngles({0, s.turn, 0});
                        piece.SetLocalScale(s.scale);
                        piece.AddComponent<engine::MeshRenderer>(s.type, materials[static_cast<std::size_t>(s.colour)]);
                    }
                }
            }};
}

// Takes channels from 0 to 255 and returns an opaque colour.
engine::Color Rgb(int r, int g, int b) { return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1}; }

// A round-crowned tree with its foot at (x, 0, z); colours: trunk, crown.
void Tree(std::vector<Shape>& shapes, float x, float z, float size, int trunk, int crown) {
    // The y scale equals the centre's height, which puts the foot at 0 because the cylinder
    // primitive is two units tall.
    shapes.push_back({PrimitiveType::Cylinder, {x, size * 0.5f, z}, {size * 0.18f, size * 0.5f, size * 0.18f}, trunk});
    // For size 7 the crown is centred at 8.75 and is 7.7 high, so it starts near 4.9 and hides the
    // trunk's top at 7.
    shapes.push_back({PrimitiveType::Sphere, {x, size * 1.25f, z}, {size, size * 1.1f, size}, crown});
}

// A pine of stacked cones stood in for by shrinking spheres.
void Pine(std::vector<Shape>& shapes, float x, float z, float size, int trunk, int crown) {
    shapes.push_back({PrimitiveType::Cylinder, {x, size * 0.3f, z}, {size * 0.15f, size * 0.3f, size * 0.15f}, trunk});
    for (int i = 0; i < 3; ++i) {
        // Widths shrink to 1, 0.72 and 0.44 of the size while the centres climb: a pine of size 6
        // has spheres at 4.8, 8.1 and 11.4.
        const float k = 1.0f - 0.28f * static_cast<float>(i);
        shapes.push_back({PrimitiveType::Sphere, {x, size * (0.8f + 0.55f * static_cast<float>(i)), z}, {size * k, size * 0.7f * k, size * k}, crown});
    }
}

// Palette order: plain, two hill greens, bushes, trunk, depths. The hills are spheres with their
// centres below ground, so just a cap shows: the first has a radius of 18 at height -6 and rises
// 12 above the plain.
engine::Template Meadow() {
    std::vector<Shape> s = {
        {PrimitiveType::Sphere, {30, -6, 165}, {170, 36, 50}, 1},
        {PrimitiveType::Sphere, {100, -8, 140}, {120, 34, 40}, 2},
        {PrimitiveType::Sphere, {40, 0, 24}, {7, 4, 4}, 3},
        {PrimitiveType::Sphere, {90, 0, 28}, {9, 5, 5}, 3},
    };
    Tree(s, 15, 45, 7, 4, 3);
    Tree(s, 62, 70, 10, 4, 2);
    Tree(s, 100, 42, 6, 4, 3);
    return Scenery("Meadow", {Rgb(132, 200, 110), Rgb(125, 196, 105), Rgb(98, 176, 92), Rgb(76, 166, 84), Rgb(140, 96, 64),
                              Rgb(60, 96, 70)},
                   s);
}

// The mesa is two cubes with the same turn: the body ends at 22, and the cap sits on it from 22 to
// 24 and juts out by 2 on each side. The first three cylinders form one cactus with an arm on
// either side.
engine::Template Desert() {
    std::vector<Shape> s = {
        {PrimitiveType::Sphere, {20, -6, 160}, {160, 30, 50}, 1},
        {PrimitiveType::Sphere, {95, -5, 135}, {110, 24, 36}, 1},
        {PrimitiveType::Cube, {55, 11, 105}, {26, 22, 22}, 2, 20},
        {PrimitiveType::Cube, {55, 23, 105}, {30, 2, 26}, 3, 20},
        {PrimitiveType::Cylinder, {18, 4, 34}, {1.6f, 4, 1.6f}, 4},
        {PrimitiveType::Cylinder, {16.6f, 5, 34}, {1.0f, 1.6f, 1.0f}, 4},
        {PrimitiveType::Cylinder, {19.6f, 4.5f, 34}, {1.0f, 1.3f, 1.0f}, 4},
        {PrimitiveType::Cylinder, {88, 3, 40}, {1.4f, 3, 1.4f}, 4},
    };
    return Scenery("Desert", {Rgb(226, 192, 138), Rgb(236, 204, 146), Rgb(214, 128, 84), Rgb(232, 160, 110), Rgb(96, 158, 96),
                               Rgb(140, 100, 80)},
                   s);
}

// The turned ice blocks are sunk into the ground: the larger, 30 high around height 8, runs from
// -7 to 23.
engine::Template Glacier() {
    std::vector<Shape> s = {
        {PrimitiveType::Sphere, {35, -8, 165}, {170, 40, 50}, 1},
        {PrimitiveType::Sphere, {105, -6, 135}, {100, 30, 40}, 1},
        {PrimitiveType::Cube, {60, 8, 95}, {16, 30, 16}, 2, 45},
        {PrimitiveType::Cube, {72, 4, 89}, {10, 16, 10}, 2, 30},
    };
    Pine(s, 18, 40, 6, 4, 3);
    Pine(s, 26, 52, 8, 4, 3);
    Pine(s, 98, 44, 7, 4, 3);
    return Scenery("Glacier", {Rgb(194, 212, 230), Rgb(218, 232, 246), Rgb(160, 206, 232), Rgb(70, 140, 120), Rgb(120, 90, 70),
                                Rgb(90, 120, 150)},
                   s);
}

// The tree has a crown colour of its own here, so the palette has seven entries and the depths
// move to index 6.
engine::Template Evening() {
    std::vector<Shape> s = {
        {PrimitiveType::Sphere, {40, -8, 165}, {180, 40, 50}, 1},
        {PrimitiveType::Cube, {20, 13, 80}, {10, 26, 10}, 2},
        {PrimitiveType::Cube, {33, 9, 86}, {12, 18, 12}, 3},
        {PrimitiveType::Cube, {48, 17, 92}, {9, 34, 9}, 2},
        {PrimitiveType::Cylinder, {70, 10, 84}, {8, 10, 8}, 3},
        {PrimitiveType::Cube, {92, 15, 88}, {14, 30, 12}, 2},
    };
    Tree(s, 60, 40, 6, 4, 5);
    return Scenery("Evening", {Rgb(170, 130, 160), Rgb(150, 110, 160), Rgb(120, 96, 170), Rgb(170, 120, 180), Rgb(110, 80, 70),
                               Rgb(200, 120, 140), Rgb(80, 60, 96)},
                   s);
}

// Both crystal schemes share these shapes and differ in colour alone. The name also prefixes the
// material names, so it should be unique.
engine::Template Crystals(const std::string& name, engine::Color rock, engine::Color glow) {
    // Mixes the rock with 40 percent white, so the plain stays paler than the hills: a red of 70
    // becomes about 144. The depths get half the rock's brightness instead.
    const engine::Color plain{rock.r * 0.6f + 0.4f, rock.g * 0.6f + 0.4f, rock.b * 0.6f + 0.4f, 1};
    std::vector<Shape> s = {
        {PrimitiveType::Sphere, {40, -8, 165}, {180, 40, 50}, 1},
        {PrimitiveType::Cube, {25, 6, 70}, {8, 24, 8}, 2, 45},
        {PrimitiveType::Cube, {33, 3, 66}, {5, 14, 5}, 2, 20},
        {PrimitiveType::Cube, {85, 8, 80}, {10, 30, 10}, 2, 45},
        {PrimitiveType::Cube, {95, 3, 74}, {6, 12, 6}, 2, 10},
    };
    return Scenery(name, {plain, rock, glow, {rock.r * 0.5f, rock.g * 0.5f, rock.b * 0.5f, 1}}, s);
}

// The side of the road: a lighter lip under the surface, then bands of earth that darken with depth.
std::shared_ptr<const engine::Texture> Strata(const std::string& name, engine::Color lip, engine::Color a, engine::Color b) {
    constexpr int kRows = 16;
    auto texture = std::make_shared<engine::Texture>(name, 4, kRows);
    for (int y = 0; y < kRows; ++y) {
        // Row 15 is the lip, and below it the bands are three rows high, starting with a: rows 14
        // to 12 are a, 11 to 9 are b, and so on down to a again at row 0.
        engine::Color c = y == kRows - 1 ? lip : ((kRows - 2 - y) / 3) % 2 == 0 ? a : b;
        if (y == kRows - 2) c = c * 0.85f;  // the shadow under the lip
        // Brightness falls from about 0.98 in row 14 to 0.75 in row 0.
        const float depth = 0.75f + 0.25f * static_cast<float>(y) / (kRows - 1);
        // The lip keeps its full colour. Alpha is written as 1, so the shading can't make the side
        // transparent.
        if (y < kRows - 1) c = {c.r * depth, c.g * depth, c.b * depth, 1};
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, c);
    }
    return texture;
}

}  // namespace

// Each theme is paired with the hostage template of the same index, so reordering the rows means
// renumbering those too.
const std::vector<level::MapBackgroundPreset>& WorldThemes() {
    // Per theme: scenery, hostage, distant hills' colour, fog colour, camera colour, fog start and end.
    static const std::vector<level::MapBackgroundPreset> themes = {
        {Meadow(), HostageTemplate(0), Rgb(150, 196, 188), Rgb(214, 234, 244), Rgb(150, 205, 245), {60, 330}},
        {Desert(), HostageTemplate(1), Rgb(226, 188, 160), Rgb(248, 226, 196), Rgb(245, 190, 130), {55, 300}},
        {Glacier(), HostageTemplate(2), Rgb(170, 200, 228), Rgb(226, 238, 250), Rgb(185, 215, 240), {50, 290}},
        {Evening(), HostageTemplate(3), Rgb(190, 150, 190), Rgb(236, 200, 206), Rgb(90, 60, 110), {45, 300}},
    };
    return themes;
}

// Each row gives the scenery and then four colours, matched by position to CrystalLevelProperty.
const std::vector<level::CrystalLevelProperty>& CrystalSchemes() {
    static const std::vector<level::CrystalLevelProperty> schemes = {
        {Crystals("CrystalCave", Rgb(70, 120, 150), Rgb(120, 230, 245)), Rgb(120, 190, 220), Rgb(20, 70, 90), Rgb(90, 240, 255),
         Rgb(170, 220, 235)},
        {Crystals("CrystalDusk", Rgb(110, 80, 150), Rgb(230, 140, 255)), Rgb(190, 150, 220), Rgb(60, 25, 90), Rgb(240, 120, 255),
         Rgb(215, 190, 235)},
    };
    return schemes;
}

// Filled by field name in a lambda that runs once, on the first call. Each of the four lists has
// five entries.
const RoadPresets& RoadColourPresets() {
    static const RoadPresets presets = [] {
        RoadPresets p;
        p.roadTextures = {Strata("RoadStone", Rgb(150, 200, 110), Rgb(150, 140, 150), Rgb(128, 120, 132)),
                          Strata("RoadSand", Rgb(250, 220, 150), Rgb(222, 170, 110), Rgb(200, 146, 92)),
                          Strata("RoadIce", Rgb(240, 250, 255), Rgb(160, 200, 232), Rgb(138, 180, 218)),
                          Strata("RoadBrick", Rgb(120, 190, 100), Rgb(196, 110, 86), Rgb(170, 92, 74)),
                          Strata("RoadMoss", Rgb(140, 210, 110), Rgb(132, 104, 82), Rgb(112, 88, 70))};
        // Top and bottom correspond by position, a strong colour and a pale tint of similar hue:
        // the first pair is a blue and a near-white blue.
        p.top = {Rgb(88, 168, 246), Rgb(255, 170, 118), Rgb(160, 146, 236), Rgb(246, 128, 150), Rgb(70, 190, 204)};
        p.bottom = {Rgb(214, 236, 252), Rgb(255, 230, 204), Rgb(234, 228, 252), Rgb(255, 220, 212), Rgb(212, 244, 236)};
        p.clouds = {Rgb(40, 40, 50), Rgb(60, 45, 30), Rgb(30, 45, 60), Rgb(60, 30, 40), Rgb(30, 55, 35)};
        return p;
    }();
    return presets;
}

}  // namespace game::content
