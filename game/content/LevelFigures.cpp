/*
 * Makes the gem mesh, the jointed figure and the sparkle burst that level pieces are put together
 * from. One table of parts is behind both AddFigure and FigurePartNames, so the objects and the
 * names used for clips cannot drift apart. The mesh, the table and the name list are each built on
 * first use and kept, while figures and bursts are made anew on the object passed in.
 */
#include "game/content/LevelFigures.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game::content {

// The shape is two rings of eight points with a centre point on top and a tip below. Each side
// adds four triangles, so the mesh has 32 triangles and 96 vertices.
std::shared_ptr<const engine::Mesh> GemMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>("Gem");
        constexpr int kSides = 8;
        const auto ring = [](float radius, float y, float turn) {
            std::vector<engine::Vec3> points;
            for (int i = 0; i < kSides; ++i) {
                // A turn of 0.5 shifts the ring by half a step, 22.5 degrees, so each point of the
                // upper ring sits midway between two of the lower one and the crown becomes a
                // zigzag of triangles.
                const float a = (static_cast<float>(i) + turn) * 2.0f * std::numbers::pi_v<float> / kSides;
                points.push_back({radius * std::cos(a), y, radius * std::sin(a)});
            }
            return points;
        };
        const std::vector<engine::Vec3> table = ring(0.28f, 0.3f, 0.5f);
        const std::vector<engine::Vec3> girdle = ring(0.5f, 0.1f, 0);
        const engine::Vec3 top{0, 0.3f, 0};
        const engine::Vec3 culet{0, -0.5f, 0};
        // Flat-shaded: every triangle has its own three vertices.
        const auto tri = [&m](engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
            // The base is read before the insert, so it is the index of the first of the three new
            // vertices.
            const auto base = static_cast<std::uint32_t>(m->vertices.size());
            m->vertices.insert(m->vertices.end(), {a, b, c});
            m->indices.insert(m->indices.end(), {base, base + 1, base + 2});
        };
        for (int i = 0; i < kSides; ++i) {
            // Wraps the last side back to the first point: side 7 joins points 7 and 0.
            const int j = (i + 1) % kSides;
            // In all four triangles the corners are ordered so that (b - a) × (c - a) points out
            // of the gem. Swapping two corners would turn that face inward.
            tri(top, table[static_cast<std::size_t>(j)], table[static_cast<std::size_t>(i)]);
            tri(table[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(j)], girdle[static_cast<std::size_t>(j)]);
            tri(table[static_cast<std::size_t>(i)], girdle[static_cast<std::size_t>(j)], girdle[static_cast<std::size_t>(i)]);
            tri(girdle[static_cast<std::size_t>(i)], girdle[static_cast<std::size_t>(j)], culet);
        }
        // Needs the complete vertex and index lists, so it runs after the last triangle.
        m->RecalculateNormals();
        return m;
    }();
    return mesh;
}

engine::MaterialPtr Lit(const std::string& name, engine::Color colour) {
    return engine::MakeMaterial(name, engine::ShaderKind::Lit, colour);
}

namespace {

struct Part {
    const char* name;
    engine::PrimitiveType shape;
    engine::Vec3 position;
    engine::Vec3 scale;
    int colour;  // 0 body, 1 skin, 2 legs
};

const std::vector<Part>& Parts() {
    using engine::PrimitiveType;
    // The order is a contract: callers of AddFigure get the parts by position, and the eyes are
    // hung on entry 8, the head. The names matter too, since clips find the parts by them.
    static const std::vector<Part> parts = {
        {"Pelvis", PrimitiveType::Cube, {0, 1.0f, 0}, {0.55f, 0.3f, 0.3f}, 2},
        {"ThighL", PrimitiveType::Capsule, {-0.16f, 0.72f, 0}, {0.2f, 0.22f, 0.2f}, 2},
        {"ThighR", PrimitiveType::Capsule, {0.16f, 0.72f, 0}, {0.2f, 0.22f, 0.2f}, 2},
        {"ShinL", PrimitiveType::Capsule, {-0.16f, 0.28f, 0}, {0.18f, 0.22f, 0.18f}, 1},
        {"ShinR", PrimitiveType::Capsule, {0.16f, 0.28f, 0}, {0.18f, 0.22f, 0.18f}, 1},
        {"UpperArmL", PrimitiveType::Capsule, {-0.42f, 1.55f, 0}, {0.16f, 0.2f, 0.16f}, 0},
        {"UpperArmR", PrimitiveType::Capsule, {0.42f, 1.55f, 0}, {0.16f, 0.2f, 0.16f}, 0},
        {"Chest", PrimitiveType::Cube, {0, 1.45f, 0}, {0.6f, 0.6f, 0.34f}, 0},
        {"Head", PrimitiveType::Sphere, {0, 2.0f, 0}, {0.42f, 0.42f, 0.42f}, 1},
        {"ForearmL", PrimitiveType::Capsule, {-0.42f, 1.15f, 0}, {0.14f, 0.18f, 0.14f}, 1},
        {"ForearmR", PrimitiveType::Capsule, {0.42f, 1.15f, 0}, {0.14f, 0.18f, 0.14f}, 1},
    };
    return parts;
}

}  // namespace

const std::vector<std::string>& FigurePartNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Part& p : Parts()) out.emplace_back(p.name);
        return out;
    }();
    return names;
}

// Returns the parts in table order as pointers it does not own. The scale applies to offsets and
// sizes alike, so at scale 2 the head is 0.84 wide with its centre at 4.0 and the parts still
// meet.
std::vector<engine::SceneObject*> AddFigure(engine::SceneObject& parent, const FigureColours& colours, float scale) {
    // Part::colour indexes this array, so body, skin and legs must stay in this order.
    const engine::MaterialPtr materials[] = {Lit("FigureBody", colours.body), Lit("FigureSkin", colours.skin),
                                              Lit("FigureLegs", colours.legs)};
    std::vector<engine::SceneObject*> out;
    for (const Part& p : Parts()) {
        engine::SceneObject& part = parent.CreateChild(p.name);
        part.SetLocalPosition(p.position * scale);
        part.SetLocalScale(p.scale * scale);
        part.AddComponent<engine::MeshRenderer>(p.shape, materials[p.colour]);
        out.push_back(&part);
    }
    // Eyes, so the figure reads as facing the camera.
    for (const float x : {-0.08f, 0.08f}) {
        // Eyes are children of the head, so they follow its animation, and they are left out of
        // the returned list.
        engine::SceneObject& eye = out[8]->CreateChild("Eye");
        // Positions here are in head units, so the spacing is divided by the head's width: 0.08 /
        // 0.42 is about 0.19, which the head's scale turns back into 0.08. At a depth of -0.45 the
        // eye sits just inside the sphere's front at -0.5.
        eye.SetLocalPosition({x / 0.42f, 0.1f, -0.45f});
        eye.SetLocalScale({0.2f, 0.2f, 0.1f});
        eye.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, Lit("Eye", {0.05f, 0.05f, 0.08f, 1}));
    }
    return out;
}

// With looping, self-start and the steady rate all off, the single burst at time 0 is the only
// source of particles. The returned reference lets the caller play it.
engine::ParticleSystem& AddBurst(engine::SceneObject& object, engine::Color colour, int count, float speed) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.playOnAwake = false;
    particles.duration = 1;
    particles.startLifetime = 0.7f;
    particles.startSpeed = speed;
    particles.startSize = 0.3f;
    particles.startColor = colour;
    particles.rateOverTime = 0;
    particles.shapeAngle = 60;
    particles.gravityModifier = 1;
    particles.bursts.push_back({0, count});
    particles.material = engine::MakeMaterial("Burst", engine::ShaderKind::Unlit, colour);
    return particles;
}

}  // namespace game::content
