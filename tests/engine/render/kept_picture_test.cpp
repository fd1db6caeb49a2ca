// A camera that renders into a texture draws again only when something it sees changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

// Used both as a layer number and as a shift count for the masks: 1u << 5 is 0x20, the single bit
// that parts the two cameras.
constexpr int kPreviewLayer = 5;

// One small scene with two cameras, built afresh for a test or table row. The raw pointers refer
// to objects created in the world, so they hold only while world lives; world is declared first so
// that it exists before the constructor body creates anything and outlasts the other members.
struct PreviewScene {
    tests::RenderedWorld world;
    Camera* screen = nullptr;
    Camera* preview = nullptr;
    SceneObject* shown = nullptr;   // on the preview's layer
    SceneObject* other = nullptr;   // on the level's layer
    MaterialPtr shownMaterial = MakeMaterial("Shown", ShaderKind::Lit, Color::Red());
    MaterialPtr otherMaterial = MakeMaterial("Other", ShaderKind::Lit, Color::Green());
    std::shared_ptr<Texture> picture = std::make_shared<Texture>("Picture", 2, 2);
    Light* light = nullptr;

    PreviewScene() {
        screen = &CreateObject("Screen").AddComponent<Camera>();
        // The screen camera takes the layers the preview does not, so the masks share no bit. A
        // change to one camera's objects can therefore be told apart from a change to the other's.
        screen->cullingMask = ~(1u << kPreviewLayer);
        auto& eye = CreateObject("PreviewEye");
        eye.SetPosition({0, 0, -10});
        preview = &eye.AddComponent<Camera>();
        // A lower depth draws first, which puts the preview at index 0 of cameraRedrawn and the
        // screen at index 1. Step relies on this order.
        preview->depth = -1;
        preview->cullingMask = 1u << kPreviewLayer;
        preview->targetTexture = std::make_shared<RenderTexture>(RenderTexture{64, 64});
        // Ties the picture to the shown material, so that a SetPixel on the picture counts as a
        // change to something the preview sees.
        shownMaterial->SetTexture("_MainTex", picture);
        shown = &CreateObject("Shown");
        shown->SetLayer(kPreviewLayer);
        shown->AddComponent<MeshRenderer>(PrimitiveType::Cube, shownMaterial);
        other = &CreateObject("Other");
        other->SetPosition({0, 0, 5});
        other->AddComponent<MeshRenderer>(PrimitiveType::Cube, otherMaterial);
        // The light is not put on the preview's layer, yet the table expects a new light colour to
        // redraw the preview: lighting alters the picture whatever the mask says.
        light = &CreateObject("Light").AddComponent<Light>();
    }

    // Whether the preview (drawn first) and the screen camera drew in the next frame.
    std::pair<bool, bool> Step() {
        // EXPECT_EQ records a failure but carries on, so the size is tested again before indexing.
        // With a camera switched off there would be one entry, and a test must then call
        // world.Frame() itself.
        const FrameRecord& f = world.Frame();
        EXPECT_EQ(f.cameraRedrawn.size(), 2u);
        if (f.cameraRedrawn.size() != 2) return {false, false};
        return {f.cameraRedrawn[0] != 0, f.cameraRedrawn[1] != 0};
    }
};

struct Change {
    std::string what;
    std::function<void(PreviewScene&)> apply;
    // The expected first value of Step in the frame right after apply has run; the screen's value
    // does not depend on the row.
    bool redraws;
};

TEST(KeptPicture, APreviewDrawsAgainExactlyWhenWhatItSeesChanges) {
    // Rows marked true touch something that reaches the preview's picture: its layer, material,
    // texture, camera, target or light. Rows marked false touch the level only, and guard against
    // redrawing for changes the mask hides.
    const std::vector<Change> changes = {
        {"nothing", [](PreviewScene&) {}, false},
        {"its object moves", [](PreviewScene& s) { s.shown->SetPosition({0.5f, 0, 0}); }, true},
        {"its object turns", [](PreviewScene& s) { s.shown->Rotate({0, 10, 0}); }, true},
        {"its material's colour", [](PreviewScene& s) { s.shownMaterial->SetMainColor(Color::Blue()); }, true},
        {"its texture's pixels", [](PreviewScene& s) { s.picture->SetPixel(0, 0, Color::Black()); }, true},
        {"its renderer goes", [](PreviewScene& s) { s.shown->GetComponent<MeshRenderer>()->SetEnabled(false); }, true},
        {"its object's layer leaves the mask", [](PreviewScene& s) { s.shown->SetLayer(0); }, true},
        {"a level object comes onto its layer", [](PreviewScene& s) { s.other->SetLayer(kPreviewLayer); }, true},
        {"the camera moves", [](PreviewScene& s) { s.preview->Object().SetPosition({0, 1, -10}); }, true},
        {"the camera's background", [](PreviewScene& s) { s.preview->backgroundColor = Color::White(); }, true},
        {"the target's size", [](PreviewScene& s) { s.preview->targetTexture->width = 32; }, true},
        {"the light's colour", [](PreviewScene& s) { s.light->color = Color::Red(); }, true},
        {"a level object moves", [](PreviewScene& s) { s.other->SetPosition({3, 0, 5}); }, false},
        {"a level material's colour", [](PreviewScene& s) { s.otherMaterial->SetMainColor(Color::Blue()); }, false},
        {"a level object appears", [](PreviewScene&) { CreateObject("New").AddComponent<MeshRenderer>(PrimitiveType::Sphere); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // A new scene for each row keeps one change from adding to the next, and gives the row a
        // target that has not been drawn yet.
        PreviewScene scene;
        EXPECT_EQ(scene.Step(), std::make_pair(true, true)) << "a new target is drawn";
        EXPECT_EQ(scene.Step(), std::make_pair(false, true)) << "an unchanged picture is kept; the screen always draws";
        change.apply(scene);
        EXPECT_EQ(scene.Step().first, change.redraws);
        // The change has to be used up by the one redraw; a comparison against a state that was
        // not updated would redraw here again.
        EXPECT_EQ(scene.Step(), std::make_pair(false, true)) << "kept again once drawn";
    }
}

TEST(KeptPicture, APreviewWithMovingParticlesDrawsEveryFrame) {
    PreviewScene scene;
    auto& sparks = CreateObject("Sparks");
    sparks.SetLayer(kPreviewLayer);
    auto& ps = sparks.AddComponent<ParticleSystem>();
    ps.Emit(5);
    // The first frame draws because the target is new, which says nothing about particles, so its
    // result is dropped.
    scene.Step();
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(scene.Step().first) << "frame " << frame;
}

TEST(KeptPicture, ACameraDisabledAndEnabledAgainKeepsItsPicture) {
    PreviewScene scene;
    scene.Step();
    scene.preview->SetEnabled(false);
    // Only the screen camera is left. Frame is called directly because Step expects two entries.
    EXPECT_EQ(scene.world.Frame().cameraCount, 1);
    scene.preview->SetEnabled(true);
    // The scene is the same as when the picture was drawn, so coming back is no reason to draw.
    EXPECT_FALSE(scene.Step().first);
    scene.shown->SetPosition({0, 2, 0});
    // Shows that the camera still notices changes after being enabled again, so the kept picture
    // above is not simply a camera that stopped drawing.
    EXPECT_TRUE(scene.Step().first);
}

}  // namespace
