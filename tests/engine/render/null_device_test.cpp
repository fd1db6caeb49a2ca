/*
 * Runs whole frames on a device that draws no pixels but records what it was asked to draw, and
 * checks those records. A test builds objects, calls world.Frame() and reads the returned record:
 * objects by name, cameras, effects, and overlay quads and texts. Where the draw order matters,
 * the render system's own list of mesh draws is compared with the record place by place. Changes
 * made between two frames show up in the later one, so the order of edits and Frame calls is part
 * of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

struct NullDeviceTest : ::testing::Test {
    tests::RenderedWorld world;

    // Creates the object at the origin unless a position is given. The name matters, since the
    // tests look up the records by it.
    SceneObject& Block(const std::string& name, const MaterialPtr& material, Vec3 position = {}) {
        auto& o = CreateObject(name);
        o.SetPosition(position);
        o.AddComponent<MeshRenderer>(PrimitiveType::Cube, material);
        return o;
    }
};

TEST_F(NullDeviceTest, RecordsEachVisibleRendererWithMeshMaterialAndColours) {
    auto red = MakeMaterial("Red", ShaderKind::RimTint, Color::Red());
    red->SetColor("_RimColor", {0.2f, 0.3f, 0.4f, 1});
    Block("A", red, {1, 2, 3});
    auto& ball = CreateObject("Ball");
    ball.AddComponent<MeshRenderer>(PrimitiveType::Sphere, MakeMaterial("Plain", ShaderKind::Unlit, Color::Blue()));

    const FrameRecord& f = world.Frame();
    ASSERT_EQ(f.objects.size(), 2u);
    const DrawnObject* a = f.Find("A");
    // Stops the test if the object is absent, because the checks below follow the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->mesh, "Cube");
    EXPECT_EQ(a->material, "Red");
    EXPECT_EQ(a->shader, ShaderKind::RimTint);
    EXPECT_EQ(a->colorTint, Color::Red());
    EXPECT_EQ(a->rimColor, (Color{0.2f, 0.3f, 0.4f, 1}));
    // The material was given a tint and a rim but no emission, so the record must show the
    // shader's starting black.
    EXPECT_EQ(a->emissionColor, Color::Black());
    EXPECT_EQ(a->position, (Vec3{1, 2, 3}));
    ASSERT_NE(f.Find("Ball"), nullptr);
    EXPECT_EQ(f.Find("Ball")->mesh, "Sphere");
    EXPECT_EQ(f.Find("Ball")->color, Color::Blue());
}

TEST_F(NullDeviceTest, HiddenDisabledAndDestroyedRenderersAreNotDrawn) {
    auto m = MakeMaterial("M", ShaderKind::Lit);
    auto& inactive = Block("Inactive", m);
    auto& disabled = Block("Disabled", m);
    auto& destroyed = Block("Destroyed", m);
    auto& parent = CreateObject("Parent");
    // The block itself stays active; only its parent is switched off further down, which has to
    // hide the child as well.
    Block("UnderInactiveParent", m).SetParent(&parent);
    Block("Shown", m);
    inactive.SetActive(false);
    disabled.GetComponent<MeshRenderer>()->SetEnabled(false);
    parent.SetActive(false);
    Destroy(destroyed);

    world.harness.Step();  // the destroy happens at the end of this frame
    const FrameRecord& f = world.Frame();
    ASSERT_EQ(f.objects.size(), 1u);
    EXPECT_EQ(f.objects[0].object, "Shown");

    // Inactive and the child under Parent come back and join Shown, which makes three. Disabled
    // stays out because activating objects does not enable its renderer.
    parent.SetActive(true);
    inactive.SetActive(true);
    EXPECT_EQ(world.Frame().objects.size(), 3u);
}

TEST_F(NullDeviceTest, MaterialChangesShowInTheNextFrame) {
    auto m = MakeMaterial("Shared", ShaderKind::RimTint, Color::White());
    Block("A", m);
    Block("B", m);
    // Draws once with the old emission, so that a value kept from this frame would be caught in
    // the next one.
    world.Frame();
    m->SetColor("_EmissionColor", {0.5f, 0, 0, 1});
    const FrameRecord& f = world.Frame();
    EXPECT_EQ(f.Find("A")->emissionColor, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(f.Find("B")->emissionColor, (Color{0.5f, 0, 0, 1}));
}

TEST_F(NullDeviceTest, SpritesAreDrawnAfterMeshesInSortingOrderWithTheirColour) {
    Block("Cube", MakeMaterial("M", ShaderKind::Lit));
    auto& back = CreateObject("Back");
    // Back is created first but has the higher order, 5 against -1. Drawing in creation order
    // would therefore give the wrong result.
    back.AddComponent<SpriteRenderer>(Sprite{}, Color::Green()).sortingOrder = 5;
    auto& front = CreateObject("Front");
    front.AddComponent<SpriteRenderer>(Sprite{}, Color::Red()).sortingOrder = -1;

    const FrameRecord& f = world.Frame();
    ASSERT_EQ(f.objects.size(), 3u);
    EXPECT_EQ(f.objects[0].object, "Cube");
    EXPECT_EQ(f.objects[1].object, "Front");
    EXPECT_EQ(f.objects[2].object, "Back");
    EXPECT_EQ(f.objects[2].mesh, "Sprite");
    EXPECT_EQ(f.objects[2].tint, Color::Green());
}

TEST_F(NullDeviceTest, MeshesAreGroupedByMaterialAndMeshThenDrawnFrontToBack) {
    // Three shared materials, some blocks with a material of their own, two meshes, repeated depths.
    std::vector<MaterialPtr> shared;
    // The reds 0.1, 0.2 and 0.3 differ, so a record with the wrong material's colour can be
    // noticed.
    for (int m = 0; m < 3; ++m) shared.push_back(MakeMaterial(Cat("Shared", m), ShaderKind::Lit, {0.1f * static_cast<float>(m + 1), 0, 0, 1}));
    std::vector<MaterialPtr> own;
    for (int i = 0; i < 40; ++i) {
        MaterialPtr material = shared[static_cast<std::size_t>(i % 3)];
        // True for i = 3, 7, up to 39: ten blocks get a material of their own, and the other
        // thirty share the three.
        if (i % 4 == 3) {
            own.push_back(MakeMaterial(Cat("Own", i), ShaderKind::Lit, {0, 0.02f * static_cast<float>(i), 0, 1}));
            material = own.back();
        }
        auto& o = CreateObject(Cat("Block", i));
        // Scatters the depths over 0 to 10 out of creation order and repeats them: blocks 0 and 11
        // both land at 0, block 1 at 7 and block 2 at 3. Equal depths bring the tie-break by
        // sequence into play.
        o.SetPosition({0, 0, static_cast<float>((i * 7) % 11)});
        o.AddComponent<MeshRenderer>(i % 5 == 0 ? PrimitiveType::Sphere : PrimitiveType::Cube, material);
    }
    const FrameRecord& f = world.Frame();
    const std::vector<MeshDraw>& drawn = world.render->LastFrame().meshes;
    ASSERT_EQ(drawn.size(), 40u);

    // Sorts a copy of the drawn list by the expected key and compares it place by place. Materials
    // and meshes are ordered by pointer, so which group comes first may vary between runs; working
    // from the drawn list keeps the test independent of that.
    std::vector<MeshDraw> expected = drawn;
    std::sort(expected.begin(), expected.end(), [](const MeshDraw& a, const MeshDraw& b) {
        // Material comes first and mesh second, so equal ones end up next to each other; depth
        // decides only inside such a group, and sequence makes the order of equal depths definite.
        return std::make_tuple(a.material, a.mesh, a.depth, a.sequence) < std::make_tuple(b.material, b.mesh, b.depth, b.sequence);
    });
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].object, expected[i].object) << "place " << i;
        // Each record carries its own material's colour, also where the material changes between draws.
        ASSERT_NE(drawn[i].material, nullptr);
        // The record at place i belongs to the mesh draw at place i, as the scene has nothing but
        // meshes.
        EXPECT_EQ(f.objects[i].color, drawn[i].material->GetColor("_Color")) << "place " << i;
        EXPECT_EQ(f.objects[i].material, drawn[i].material->Name());
    }
}

TEST_F(NullDeviceTest, OverlayQuadsAndTextsBelongToTheFrameTheyWereSubmittedIn) {
    Overlay& overlay = RenderSystem::Get()->GetOverlay();
    OverlayQuad quad;
    quad.rect = {10, 20, 30, 40};
    quad.color = Color::Red();
    // Submitted before the frame runs, so it belongs to the frame that follows.
    overlay.Submit(quad);
    overlay.NoteText("Tap to play", {0, 0, 100, 20});
    const FrameRecord& first = world.Frame();
    ASSERT_EQ(first.quads.size(), 1u);
    EXPECT_EQ(first.quads[0].rect, (Rect{10, 20, 30, 40}));
    ASSERT_EQ(first.texts.size(), 1u);
    EXPECT_EQ(first.texts[0].text, "Tap to play");

    const FrameRecord& second = world.Frame();
    // Nothing was submitted since the last frame. An overlay that kept its list would show the old
    // quad again, so callers have to submit whatever should stay on screen.
    EXPECT_TRUE(second.quads.empty());
    EXPECT_TRUE(second.texts.empty());
}

TEST_F(NullDeviceTest, OverlayTexturesHaveIdsFromOneAndCanBeDestroyed) {
    Overlay& overlay = world.render->GetOverlay();
    const TextureId a = overlay.CreateTexture(4, 4, nullptr);
    const TextureId b = overlay.CreateTexture(8, 2, nullptr);
    // Zero is kept free to mean no texture, which is what the refused size at the end returns.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    overlay.DestroyTexture(a);
    EXPECT_FALSE(world.null->TextureExists(a));
    EXPECT_TRUE(world.null->TextureExists(b));
    EXPECT_EQ(overlay.CreateTexture(0, 4, nullptr), 0u);  // refused, not a texture of no size
}

TEST_F(NullDeviceTest, CamerasAreRecordedInDepthOrderAndATargetGetsATexture) {
    auto& mainObject = CreateObject("Main");
    auto& main = mainObject.AddComponent<Camera>();
    // Main is created first but has the higher depth, so creation order and drawing order differ,
    // and the recorded background reveals which one was followed.
    main.depth = 1;
    main.backgroundColor = Color::Green();
    auto& previewObject = CreateObject("Preview");
    auto& preview = previewObject.AddComponent<Camera>();
    preview.depth = -1;
    preview.backgroundColor = Color::Red();
    // Only the size is given here; the device texture is made during the frame, and its id is
    // written back into this object.
    preview.targetTexture = std::make_shared<RenderTexture>(RenderTexture{128, 64});

    const FrameRecord& f = world.Frame();
    EXPECT_EQ(f.cameraCount, 2);
    EXPECT_EQ(f.background, Color::Red());  // the lower depth draws first
    EXPECT_NE(preview.targetTexture->texture, 0u);
    EXPECT_TRUE(world.null->TextureExists(preview.targetTexture->texture));
}

TEST_F(NullDeviceTest, ACopiedObjectIsDrawnAndSimulatedLikeItsOriginal) {
    auto& original = Block("Original", MakeMaterial("M", ShaderKind::Lit));
    // Camera::Main is expected to find the copy below, so the tag has to be carried over with the
    // components.
    original.SetTag(Camera::kMainCameraTag);
    original.AddComponent<Camera>().backgroundColor = Color::Red();
    original.AddComponent<Light>();
    original.AddComponent<LineRenderer>().SetPositions({{0, 0, 0}, {1, 0, 0}});
    auto& fx = original.AddComponent<ParticleSystem>();
    // Without a rate, the burst of four at time 0 is the only source of particles.
    fx.rateOverTime = 0;
    fx.bursts = {{0, 4}};
    // Lets the original run for a frame first, so the copy is taken from a system that has already
    // played its burst.
    world.Frame();

    SceneObject& copy = Instantiate(original);
    // Removes the original at once, where Destroy would leave it until the end of the frame and it
    // would be counted along with the copy.
    DestroyImmediate(original);
    const FrameRecord& f = world.Frame();
    ASSERT_NE(f.Find("Original(Clone)"), nullptr);
    EXPECT_EQ(f.cameraCount, 1);
    EXPECT_EQ(Camera::Main(), copy.GetComponent<Camera>());
    EXPECT_EQ(Light::Main(), copy.GetComponent<Light>());
    ASSERT_EQ(f.effects.size(), 2u);  // the copy's particles and line
    // Four is a single burst: particles taken over from the original and a new burst on top would
    // give eight.
    EXPECT_EQ(copy.GetComponent<ParticleSystem>()->ParticleCount(), 4);
}

TEST_F(NullDeviceTest, AScreenshotOnTheNullDeviceFailsLoudly) {
    tests::LogCapture log;
    world.render->RequestScreenshot("/nonexistent/never.png");
    world.Frame();
    EXPECT_FALSE(world.render->LastScreenshotWritten());
    // The failed request is also finished, so it is not tried again in later frames.
    EXPECT_FALSE(world.render->ScreenshotPending());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no pixels"));
}

}  // namespace
