/*
 * Draws real frames through an SDL window and the GLES device and checks the resulting pixels, and
 * feeds made-up SDL input events through the same driver to check the fingers, shake and
 * acceleration that Input reports. The drawing tests build their World in an inner block and carry
 * out of it only pictures, colours, ids and screen points, which they check afterwards. The window
 * is declared before the World in every test, so the World and its render device are destroyed
 * while the window is still open. Without a display the tests are skipped.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <algorithm>
#include <map>
#include <set>

#include "engine/app/Runner.h"
#include "engine/app/SdlWindowDriver.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "examples/demo/DemoScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Picture.h"
#include "tests/support/WindowTest.h"

namespace {

using namespace engine;
using tests::HasDisplay;
using tests::Picture;

// Which block colour a shaded pixel is, by the direction of its colour rather than its brightness.
int NearestBlock(Color c) {
    // Compares by the cosine of the angle between two colours, so shading that scales all channels
    // alike changes nothing: (0.2, 0.1, 0) and (1, 0.5, 0) point the same way and score about 1.
    int best = -1;
    float bestDot = -1;
    const float len = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
    for (int i = 0; i < examples::kDemoBlockCount; ++i) {
        const auto k = examples::kDemoBlockColors[i];
        const float kl = std::sqrt(k.r * k.r + k.g * k.g + k.b * k.b);
        // The small term keeps the division defined for a black pixel, whose length is 0. Such a
        // pixel scores 0 against each block.
        const float d = (c.r * k.r + c.g * k.g + c.b * k.b) / (len * kl + 1e-6f);
        // The comparison is strict, so a tie keeps the lower index. A black pixel therefore counts
        // as block 0, not as -1.
        if (d > bestDot) {
            bestDot = d;
            best = i;
        }
    }
    return best;
}

// The window's own frames, but a fixed clock: the picture then does not depend on how loaded the machine is.
class FixedClockDriver final : public FrameDriver {
public:
    // Only a reference is kept, so the wrapped driver must outlive this one.
    explicit FixedClockDriver(FrameDriver& inner) : _inner(inner) {}
    bool BeginFrame(float& unscaledDelta) override {
        // The wrapped driver still begins the frame, and its answer on whether to go on is passed
        // through. Only the time it measured is replaced, which is why the fixed value is written
        // after the call.
        const bool keepRunning = _inner.BeginFrame(unscaledDelta);
        unscaledDelta = 1.0f / 60.0f;
        return keepRunning;
    }
    void EndFrame() override { _inner.EndFrame(); }

private:
    FrameDriver& _inner;
};

TEST(Window, TheDemoSceneRendersToAPngWithItsBlocksInTheirColours) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false, .visible = true}, error);
    ASSERT_NE(window, nullptr) << error;
    const auto path = tests::TemporaryPngPath("engine-window-test");
    Picture picture;
    std::vector<Vec3> blockScreens;
    {
        // The World ends with this block, so whatever needs live objects, such as the camera and
        // the blocks' positions, is read before the closing brace.
        World world;
        world.AddSubsystem(std::make_unique<Input>());
        auto device = std::make_unique<GlesRenderDevice>();
        ASSERT_TRUE(device->IsReady());
        auto& render = world.AddSubsystem(std::make_unique<RenderSystem>(std::move(device)));
        examples::RegisterDemoScene();
        world.Scenes().LoadSceneNow(examples::kDemoScene);
        RunLimits limits;
        limits.frames = 5;
        // The screenshot is asked for after a late frame, when the scene has had time to run. It
        // must be written by the time RunFrames returns, because no further frame follows before
        // the check.
        limits.afterFrame = [&](int frame) {
            if (frame == 4) render.RequestScreenshot(path.string());
        };
        FixedClockDriver driver(*window);
        EXPECT_EQ(RunFrames(world, driver, limits), 5);
        ASSERT_TRUE(render.LastScreenshotWritten());
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        for (int i = 0; i < examples::kDemoBlockCount; ++i) {
            const SceneObject* block = Find(Cat("Block", i));
            ASSERT_NE(block, nullptr);
            // Taken after the last frame, so that the points match the blocks as they stand in the
            // screenshot.
            blockScreens.push_back(camera->WorldToScreenPoint(block->Position()));
        }
    }
    picture = tests::LoadPng(path);
    // Removed before the size checks, so a failed assertion below does not leave the temporary
    // file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(picture.width, window->DrawableWidth());
    ASSERT_EQ(picture.height, window->DrawableHeight());

    std::set<std::uint32_t> distinct;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        // Packs red, green and blue into one number and leaves alpha out: the bytes 1, 2, 3 become
        // 0x010203. More than 100 distinct values rule out a blank or flat picture.
        distinct.insert(static_cast<std::uint32_t>(picture.rgba[i]) << 16 | static_cast<std::uint32_t>(picture.rgba[i + 1]) << 8 |
                        picture.rgba[i + 2]);
    }
    EXPECT_GT(distinct.size(), 100u);

    // Each block shows its own colour where the camera says its centre is.
    for (int i = 0; i < examples::kDemoBlockCount; ++i) {
        const Vec3 s = blockScreens[static_cast<std::size_t>(i)];
        ASSERT_GT(s.z, 0);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < picture.width && y < picture.height) << i;
        // The particle burst drifts over the blocks in real time: let the patch around the centre vote.
        std::map<int, int> votes;
        // Five offsets each way, from -6 to 6 in steps of 3, give 25 samples. Near an edge the
        // clamp pulls samples back into the picture, so one pixel may vote more than once.
        for (int dy = -6; dy <= 6; dy += 3) {
            for (int dx = -6; dx <= 6; dx += 3) {
                const int px = std::clamp(x + dx, 0, picture.width - 1), py = std::clamp(y + dy, 0, picture.height - 1);
                ++votes[NearestBlock(picture.At(px, py))];
            }
        }
        // The most frequent block wins even without a majority. The map is ordered by index and
        // max_element returns the first of equals, so a tie goes to the lower block.
        const auto best = std::max_element(votes.begin(), votes.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(best->first, i) << "block " << i << " at " << x << "," << y;
    }
}

TEST(Window, MouseAndTouchBecomeFingersFromTheBottomLeftAndSIsTheShake) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    World world;
    Input& input = world.AddSubsystem(std::make_unique<Input>());
    float dt = 0;
    ASSERT_TRUE(window->BeginFrame(dt));  // the window's own start-up events
    world.AdvanceFrame(dt);

    // SDL_Event is a union in which motion and button events keep their coordinates in different
    // members, so the type decides which member is filled. Press and release share the second
    // branch.
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    // Touch positions are fractions of the window, not pixels, and run down from the top. In a
    // window of 540 by 960, (0.5, 0.25) is 270 across and 240 down, which is 720 from the bottom.
    auto finger = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 77;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    auto key = [](SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    };
    // The measured time is dropped in favour of a fixed step. The World advances even when
    // BeginFrame reports the end, and the last check of this test relies on that to see a fresh,
    // empty event list.
    auto frame = [&] {
        const bool running = window->BeginFrame(dt);
        world.AdvanceFrame(1.0f / 60.0f);
        return running;
    };

    mouse(SDL_MOUSEMOTION, 5, 5);  // not held: no finger
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEMOTION, 30, 40);
    finger(SDL_FINGERDOWN, 0.5f, 0.25f);
    key('a');
    ASSERT_TRUE(frame());
    const auto& events = input.FrameEvents();
    // Five events went in and three come out: the motion without a held button and the ordinary
    // key leave no pointer event.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    // The mouse is pointer 0. The touch that SDL calls 77 becomes pointer 1 below, so ids are
    // small numbers of the engine's own and not SDL's.
    EXPECT_EQ(events[0].pointerId, 0);
    // Mouse y is flipped to count from the bottom: 960 - 20 = 940 here, and 960 - 40 = 920 for the
    // move.
    EXPECT_EQ(events[0].position, (Vec2{10, 940}));
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[1].position, (Vec2{30, 920}));
    EXPECT_EQ(events[2].phase, PointerPhase::Down);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[2].position, (Vec2{270, 720}));
    EXPECT_FALSE(input.ShakenThisFrame());
    EXPECT_EQ(input.PointerCount(), 2);

    // Both pointers are released in the same frame as the shake key, so the count must fall from 2
    // to 0 while the shake is reported.
    mouse(SDL_MOUSEBUTTONUP, 30, 40);
    finger(SDL_FINGERUP, 0.5f, 0.25f);
    key(SdlWindowDriver::kShakeKey);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(input.ShakenThisFrame());
    EXPECT_EQ(input.PointerCount(), 0);
    const Vec3 rest{0, -1, 0};
    EXPECT_EQ(input.Acceleration(), rest + Input::kShakeJolt) << "the key reads as an accelerometer jolt";
    // No key event is pushed before this frame, so the jolt has to wear off by itself.
    ASSERT_TRUE(frame());
    EXPECT_EQ(input.Acceleration(), rest) << "for one frame only";

    mouse(SDL_MOUSEMOTION, 50, 50);  // released: no longer a finger
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frame());
    EXPECT_TRUE(input.FrameEvents().empty());
}

TEST(Window, OverlayQuadsAndACameraTargetShowOverThe3DView) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    Image image;
    {
        World world;
        auto& render = world.AddSubsystem(std::make_unique<RenderSystem>(std::make_unique<GlesRenderDevice>()));
        auto& screenCamera = CreateObject("Screen").AddComponent<Camera>();
        // Blue marks the places where no overlay quad was drawn. The checks at the end use it as
        // the background colour.
        screenCamera.backgroundColor = {0, 0, 1, 1};
        auto& previewCamera = CreateObject("Preview").AddComponent<Camera>();
        // The scene holds no meshes, so this camera's picture is its plain green background. Green
        // inside the preview quad shows that the quad samples the camera's target.
        previewCamera.backgroundColor = {0, 1, 0, 1};
        previewCamera.depth = -1;
        previewCamera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{64, 64});

        Overlay& overlay = render.GetOverlay();
        const std::uint8_t red[4] = {255, 0, 0, 255};
        const std::uint8_t green[8] = {0, 255, 0, 255, 0, 255, 0, 255};
        const TextureId redTexture = overlay.CreateTexture(1, 1, red);
        {
            tests::LogCapture log;
            // Had even the part that fits been copied, the single red texel would have turned
            // green and the textured quad's check below would fail.
            overlay.UpdateTexture(redTexture, 0, 0, 2, 1, green);  // wider than the texture: refused whole
            EXPECT_TRUE(log.Contains(LogLevel::Error, "outside texture"));
        }
        float dt = 0;
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(window->BeginFrame(dt));
            world.AdvanceFrame(1.0f / 60.0f);  // the target gets its texture in the first frame
            OverlayQuad plain;
            plain.rect = {0, 0, 100, 100};
            plain.color = {1, 1, 0, 1};
            // Quads are submitted anew each frame, after the World has advanced and before
            // FinishFrame. The read-back comes after FinishFrame, so it includes them.
            overlay.Submit(plain);
            OverlayQuad textured;
            textured.rect = {200, 0, 100, 100};
            textured.texture = redTexture;
            overlay.Submit(textured);
            OverlayQuad preview;
            preview.rect = {400, 0, 100, 100};
            // Read from the target inside the loop and not once before it, since the texture does
            // not exist until a frame has run.
            preview.texture = previewCamera.targetTexture->texture;
            overlay.Submit(preview);
            OverlayQuad clipped;  // only its lower half lies inside the clip
            clipped.rect = {0, 300, 100, 100};
            clipped.color = {1, 0, 1, 1};
            clipped.clipped = true;
            // The quad spans y from 300 to 400 and the clip from 300 to 350. The check at y 320
            // must find magenta, and the one at 380 the background.
            clipped.clip = {0, 300, 100, 50};
            overlay.Submit(clipped);
            render.Device().FinishFrame();
            // The same image is overwritten in each pass, so the checks after the loop see the
            // third frame.
            ASSERT_TRUE(render.Device().ReadPixels(image));
            window->EndFrame();
        }
    }
    // The image rows run from the top while the overlay counts y from the bottom, so the row is
    // flipped. In an image 960 high, y 50 is row 909. The factor 4 is the bytes per pixel.
    auto at = [&](int x, int yFromBottom) {
        const auto i = (static_cast<std::size_t>(image.height - 1 - yFromBottom) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)) * 4;
        return std::array<int, 3>{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    };
    EXPECT_EQ(at(50, 50), (std::array<int, 3>{255, 255, 0}));   // plain quad
    EXPECT_EQ(at(250, 50), (std::array<int, 3>{255, 0, 0}));    // textured quad
    EXPECT_EQ(at(450, 50), (std::array<int, 3>{0, 255, 0}));    // what the preview camera saw
    EXPECT_EQ(at(50, 320), (std::array<int, 3>{255, 0, 255}));  // inside the clip
    EXPECT_EQ(at(50, 380), (std::array<int, 3>{0, 0, 255}));    // clipped away: the screen camera's background
    // A point outside all four quads, which shows that the overlay leaves the rest of the view
    // alone.
    EXPECT_EQ(at(270, 600), (std::array<int, 3>{0, 0, 255}));
}

TEST(Window, FogTakesFarMeshesButSpritesKeepTheirColour) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    Image image;
    Vec3 cubeAt, spriteAt;
    {
        World world;
        auto& render = world.AddSubsystem(std::make_unique<RenderSystem>(std::make_unique<GlesRenderDevice>()));
        auto& camera = CreateObject("Camera").AddComponent<Camera>();
        camera.backgroundColor = {0, 0, 0, 1};
        RenderSettings::fog = true;
        RenderSettings::fogColor = {0.5f, 0.5f, 0.5f, 1};
        RenderSettings::fogStartDistance = 10;
        // Both objects stand at z 50, far past the distance where fog is complete, so a fogged
        // surface must show the fog colour with nothing of its own left.
        RenderSettings::fogEndDistance = 20;
        auto& cube = CreateObject("Cube");
        cube.SetPosition({-6, 0, 50});
        cube.SetLocalScale({6, 6, 6});
        // Unlit, so that no lighting alters the colour. Any red that survived the fog would lift
        // the red channel above the green one.
        cube.AddComponent<MeshRenderer>(PrimitiveType::Cube, MakeMaterial("Red", ShaderKind::Unlit, {1, 0, 0, 1}));
        auto& sky = CreateObject("Sky");
        sky.SetPosition({6, 0, 50});
        Sprite sprite;
        sprite.size = {6, 6};
        sky.AddComponent<SpriteRenderer>(sprite, Color{0, 1, 0, 1});
        float dt = 0;
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_TRUE(window->BeginFrame(dt));
            world.AdvanceFrame(1.0f / 60.0f);
            render.Device().FinishFrame();
            ASSERT_TRUE(render.Device().ReadPixels(image));
            window->EndFrame();
        }
        // The objects and the camera end with the World, so their screen points are worked out
        // here and looked up in the saved image later.
        cubeAt = camera.WorldToScreenPoint(cube.Position());
        spriteAt = camera.WorldToScreenPoint(sky.Position());
        // The fog settings are static and outlast the World. Without the reset they would carry
        // over into the tests that run after this one.
        RenderSettings::Reset();
    }
    auto at = [&](Vec3 screen) {
        const Picture picture{image.width, image.height, image.rgba};
        // Picture::At counts y from the bottom as the screen points do, so no flip is needed here.
        return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    const Color cube = at(cubeAt), sky = at(spriteAt);
    EXPECT_NEAR(cube.r, 0.5f, 0.02f) << "the far cube is all fog";
    EXPECT_NEAR(cube.g, 0.5f, 0.02f);
    EXPECT_NEAR(sky.r, 0.0f, 0.02f) << "the sprite is drawn as it is";
    EXPECT_NEAR(sky.g, 1.0f, 0.02f);
}

TEST(Window, EachCameraDrawsOnlyTheLayersOfItsMask) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    constexpr int kPreviewLayer = 5;
    Image image;
    Vec3 screenAt;
    TextureId previewTexture = 0;
    {
        World world;
        auto& render = world.AddSubsystem(std::make_unique<RenderSystem>(std::make_unique<GlesRenderDevice>()));
        auto& screenCamera = CreateObject("Screen").AddComponent<Camera>();
        screenCamera.backgroundColor = {0, 0, 1, 1};
        // Each layer is one bit. The preview layer is 1 << 5 = 32, so this mask has every bit but
        // that one, and the preview camera's mask has that bit alone. The two cameras therefore
        // share no layer.
        screenCamera.cullingMask = ~(1u << kPreviewLayer);
        auto& previewCamera = CreateObject("Preview").AddComponent<Camera>();
        previewCamera.backgroundColor = {0, 0, 0, 1};
        previewCamera.depth = -1;
        previewCamera.cullingMask = 1u << kPreviewLayer;
        previewCamera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{64, 64});
        // Both cameras look down +z at the same spot: one cube of each layer fills it, the nearer one
        // the preview's, so a camera that drew both would show the red one.
        auto& preview = CreateObject("PreviewCube");
        preview.SetLayer(kPreviewLayer);
        preview.SetPosition({0, 0, 10});
        preview.SetLocalScale({8, 8, 1});
        preview.AddComponent<MeshRenderer>(PrimitiveType::Cube, MakeMaterial("Red", ShaderKind::Unlit, {1, 0, 0, 1}));
        // No layer is set on this cube, so it keeps the default one. The test needs that to be a
        // layer other than the preview's.
        auto& level = CreateObject("LevelCube");
        level.SetPosition({0, 0, 20});
        level.SetLocalScale({30, 30, 1});
        level.AddComponent<MeshRenderer>(PrimitiveType::Cube, MakeMaterial("Green", ShaderKind::Unlit, {0, 1, 0, 1}));
        float dt = 0;
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(window->BeginFrame(dt));
            world.AdvanceFrame(1.0f / 60.0f);
            // Copied out on each pass so that the id can still be checked once the World and the
            // camera are gone.
            previewTexture = previewCamera.targetTexture->texture;
            OverlayQuad shown;
            shown.rect = {0, 0, 100, 100};
            shown.texture = previewTexture;
            render.GetOverlay().Submit(shown);
            render.Device().FinishFrame();
            ASSERT_TRUE(render.Device().ReadPixels(image));
            window->EndFrame();
        }
        screenAt = screenCamera.WorldToScreenPoint(preview.Position());
    }
    // Zero is the value the variable started with, so this proves that the preview target did get
    // a texture.
    ASSERT_NE(previewTexture, 0u);
    const Picture picture{image.width, image.height, image.rgba};
    // Green here means that the screen camera passed over the nearer red cube, since that cube
    // would otherwise hide the green one.
    const Color screen = picture.At(static_cast<int>(screenAt.x), static_cast<int>(screenAt.y) + 200);
    EXPECT_NEAR(screen.g, 1.0f, 0.02f) << "the screen camera drew the preview layer";
    EXPECT_NEAR(screen.r, 0.0f, 0.02f);
    const Color shown = picture.At(50, 50);
    EXPECT_NEAR(shown.r, 1.0f, 0.02f) << "the preview camera missed its own layer";
    EXPECT_NEAR(shown.g, 0.0f, 0.02f) << "the preview camera drew the level's layer";
}

TEST(Window, AKeptPreviewPictureStillShowsAndTakesALaterChange) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    // One entry is added per frame, so the index is the frame number used in the checks below.
    std::vector<Color> shown;  // the preview's picture on screen, per frame
    {
        World world;
        auto& render = world.AddSubsystem(std::make_unique<RenderSystem>(std::make_unique<GlesRenderDevice>()));
        // The screen camera leaves out layer 5, where the cube is, so the cube can reach the
        // screen only through the overlay quad that shows the preview's texture.
        CreateObject("Screen").AddComponent<Camera>().cullingMask = ~(1u << 5);
        auto& previewCamera = CreateObject("Preview").AddComponent<Camera>();
        previewCamera.cullingMask = 1u << 5;
        previewCamera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{64, 64});
        auto& cube = CreateObject("PreviewCube");
        cube.SetLayer(5);
        cube.SetPosition({0, 0, 10});
        cube.SetLocalScale({8, 8, 1});
        // The handle is kept so that the colour can be changed later through the material the
        // renderer was given, without touching the cube.
        auto material = MakeMaterial("Red", ShaderKind::Unlit, {1, 0, 0, 1});
        cube.AddComponent<MeshRenderer>(PrimitiveType::Cube, material);
        Image image;
        float dt = 0;
        for (int frame = 0; frame < 5; ++frame) {
            // Changed before the frame is begun, so frame 3 itself must already show blue. A
            // preview that caught up one frame late would fail.
            if (frame == 3) material->SetMainColor({0, 0, 1, 1});
            ASSERT_TRUE(window->BeginFrame(dt));
            world.AdvanceFrame(1.0f / 60.0f);
            OverlayQuad quad;
            quad.rect = {0, 0, 100, 100};
            quad.texture = previewCamera.targetTexture->texture;
            render.GetOverlay().Submit(quad);
            render.Device().FinishFrame();
            ASSERT_TRUE(render.Device().ReadPixels(image));
            window->EndFrame();
            // The point (50, 50) is the middle of the quad, well away from its edges.
            shown.push_back(Picture{image.width, image.height, image.rgba}.At(50, 50));
        }
    }
    // Nothing in the preview changes during these frames. The check holds whether the target is
    // drawn again or its earlier picture is kept, as long as the quad still shows red. Frame 0 is
    // not checked.
    for (int frame : {1, 2}) {
        EXPECT_NEAR(shown[static_cast<std::size_t>(frame)].r, 1.0f, 0.02f) << "frame " << frame << ": the kept picture is gone";
    }
    for (int frame : {3, 4}) {
        EXPECT_NEAR(shown[static_cast<std::size_t>(frame)].b, 1.0f, 0.02f) << "frame " << frame << ": the change was not drawn";
        EXPECT_NEAR(shown[static_cast<std::size_t>(frame)].r, 0.0f, 0.02f) << "frame " << frame;
    }
}

}  // namespace
