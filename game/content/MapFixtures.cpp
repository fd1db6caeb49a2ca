#include "game/content/MapFixtures.h"

#include <array>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/GameplayTuning.h"
#include "game/content/LevelMaterials.h"
#include "game/content/SegmentParts.h"
#include "game/fx/MaterialImageScaler.h"

namespace game::content {

namespace {

// The road texture repeats once every 20 units along the road; across it, it is stretched once.
constexpr engine::Vec2 kRoadTiling{-0.05f, 0};

// A unit cube spanning x 0..1 and y -1..0, so its top left edge is the pivot.
std::shared_ptr<const engine::Mesh> EdgePivotCube() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>(*engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        m->SetName("EdgePivotCube");
        for (engine::Vec3& v : m->vertices) v = v + engine::Vec3{0.5f, -0.5f, 0};
        return m;
    }();
    return mesh;
}

void BuildStartBlock(engine::SceneObject& root) {
    AddSegment(root, StartBlockLength);
    AddMeshStart(root, {-30, 0, 0});
}

void BuildGroundCube(engine::SceneObject& root) {
    root.SetLocalScale({0.2f, GroundCubeDepth, GroundCubeDepth});
    // The first child is the visible top; the map builder enables its scaler and detaches it.
    engine::SceneObject& top = root.CreateChild("GroundTop");
    // A hair above, beyond and deeper than the body, so its faces lie in front of the body's and never
    // flicker with them.
    top.SetLocalPosition({-0.001f, 0.002f, 0});
    top.SetLocalScale({1.002f, 0.02f, 1.01f});
    top.AddComponent<engine::MeshRenderer>(EdgePivotCube(), Level().ground);
    auto& tiling = top.AddComponent<fx::MaterialImageScaler>();
    tiling._baseTiling = kRoadTiling;
    tiling.SetEnabled(false);
    root.AddComponent<engine::MeshRenderer>(EdgePivotCube(), Level().groundSide);
    root.AddComponent<engine::BoxCollider>().SetCenter({0.5f, -0.5f, 0});
    // A thin trigger skin on top lets falling blades and the landing hero enter the surface.
    auto& skin = root.AddComponent<engine::BoxCollider>(engine::Vec3{1, tuning::GroundSkin * 2 / GroundCubeDepth, 1});
    skin.SetTrigger(true);
    skin.SetCenter({0.5f, 0, 0});
}

// 3 × 5 cube font, top row first.
constexpr std::array<const char*, 10> DigitRows = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};

engine::Template DigitTemplate(int digit) {
    return {"Digit-" + std::to_string(digit), [digit](engine::SceneObject& root) {
                AddSegment(root, 3);
                engine::SceneObject& cubes = root.CreateChild("Cubes");
                const char* rows = DigitRows[static_cast<std::size_t>(digit)];
                for (int i = 0; i < 15; ++i) {
                    if (rows[i] != '1') continue;
                    engine::SceneObject& cube = engine::Instantiate(CutableCube(), &cubes);
                    cube.SetLocalPosition({static_cast<float>(i % 3) + 0.5f, static_cast<float>(4 - i / 3) + 0.5f, 0});
                }
            }};
}

}  // namespace

const engine::Template& StartBlock() {
    static const engine::Template start{"StartBlock", BuildStartBlock};
    return start;
}

const engine::Template& GroundCube() {
    static const engine::Template ground{"GroundCube", BuildGroundCube};
    return ground;
}

engine::Template PlaceholderFinish(const std::string& name, float length) {
    return {name, [length](engine::SceneObject& root) { AddSegment(root, length); }};
}

engine::SceneObject& Billboard(const std::string& name) {
    engine::SceneObject& board = engine::CreateObject(name);
    engine::SceneObject& panel = board.CreateChild("Panel");
    panel.SetLocalScale({24, 12, 0.5f});
    panel.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, Level().billboard);
    engine::SceneObject& frame = board.CreateChild("Frame");
    frame.SetLocalPosition({0, 0, 0.2f});
    frame.SetLocalScale({25.4f, 13.4f, 0.6f});
    frame.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, Level().fail);
    // The boards stand 45 above the road: the posts reach down to the plain behind it.
    for (const float x : {-9.0f, 9.0f}) {
        engine::SceneObject& post = board.CreateChild("Post");
        post.SetLocalPosition({x, -27, 0.4f});
        post.SetLocalScale({0.8f, 42, 0.8f});
        post.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, Level().fail);
    }
    return board;
}

void RegisterDigitsSegments() {
    static const bool registered = [] {
        for (int d = 0; d < 10; ++d) engine::Resources::Register(DigitsSegmentsFolder, DigitTemplate(d));
        return true;
    }();
    (void)registered;
}

}  // namespace game::content
