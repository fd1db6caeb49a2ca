// The first level drawn in the real window: the hero stands on the blade it grows, large enough to read.
// Which pixels are the hero's and which the blade's is found by drawing the same frozen frame again with
// each of them hidden, so the check holds whatever their colours and the light.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/app/SdlWindowDriver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/app/TestHarness.h"
#include "game/content/HeroFigure.h"
#include "game/content/SampleScene.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "tests/support/WindowTest.h"

namespace {

using engine::Image;
using engine::SceneObject;

struct Pixel {
    int x, y;
};

// The pixels of the region around `centre` that differ between the two pictures.
std::vector<Pixel> Differing(const Image& a, const Image& b, Pixel centre, int reach) {
    std::vector<Pixel> out;
    for (int y = std::max(centre.y - reach, 0); y < std::min(centre.y + reach, a.height); ++y) {
        for (int x = std::max(centre.x - reach, 0); x < std::min(centre.x + reach, a.width); ++x) {
            const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
            const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) + std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
            if (d > 12) out.push_back({x, y});
        }
    }
    return out;
}

float Closest(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    float best = std::numeric_limits<float>::max();
    for (const Pixel& p : a) {
        for (const Pixel& q : b) best = std::min(best, std::hypot(static_cast<float>(p.x - q.x), static_cast<float>(p.y - q.y)));
    }
    return best;
}

void ShowRenderers(SceneObject& root, bool shown) {
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->SetEnabled(shown);
}

class HeroPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tests::HasDisplay()) GTEST_SKIP() << "no display";
        std::string error;
        _window = engine::SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false, .visible = true}, error);
        ASSERT_NE(_window, nullptr) << error;
        _harness = std::make_unique<engine::testkit::Harness>();
        engine::World& world = _harness->GetWorld();
        world.AddSubsystem(std::make_unique<engine::PhysicsWorld>());
        auto device = std::make_unique<engine::GlesRenderDevice>();
        ASSERT_TRUE(device->IsReady());
        _render = &world.AddSubsystem(std::make_unique<engine::RenderSystem>(std::move(device)));
        world.AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
        game::content::RegisterSampleScene();
        _harness->LoadScene(game::content::SampleSceneName);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        _harness.reset();
        _window.reset();
    }

    // The picture of the current frame, drawn again with nothing moving.
    Image Draw() {
        _harness->Step(1);
        Image image;
        EXPECT_TRUE(_render->Device().ReadPixels(image));
        return image;
    }

    std::unique_ptr<engine::SdlWindowDriver> _window;
    std::unique_ptr<engine::testkit::Harness> _harness;
    engine::RenderSystem* _render = nullptr;
};

TEST_F(HeroPicture, TheHeroStandsOnTheBladeItGrowsAndReadsOnAPhone) {
    auto control = [] { return game::level::Control::Instance.Get(); };
    // The map comes on a later frame; then the hero drops onto the road and comes to rest.
    _harness->Step(240);
    ASSERT_NE(control(), nullptr);
    const float floor = control()->FloorY();
    _harness->Press({270, 672});
    ASSERT_TRUE(_harness->RunUntil([&] { return control()->Object().Position().y > floor + 14; }, 600))
        << "the blade never lifted the hero";
    // The blade stops growing, and the camera, which glides a share of the way every frame, stops too.
    engine::Time::SetTimeScale(0);
    engine::Find("CameraHolder")->GetComponent<game::level::CamMove>()->SetEnabled(false);

    SceneObject* hero = engine::Find("Hero");
    SceneObject* skin = hero->FindChild(game::content::PlayerSkinName);
    // The blade's shaft and its skin's pieces; the hero rides under the same root, so not the root itself.
    SceneObject* stick = engine::Find("Stick");
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(stick, nullptr);
    SceneObject* shaft = stick->FindChild("mid");
    SceneObject* pieces = stick->FindChild("ScinObject");
    ASSERT_NE(shaft, nullptr);
    ASSERT_NE(pieces, nullptr);
    const engine::Vec3 feet = engine::Camera::Main()->WorldToScreenPoint(hero->Position());
    // Image rows run from the top.
    const Pixel at{static_cast<int>(feet.x), 960 - 1 - static_cast<int>(feet.y)};

    const Image all = Draw();
    ShowRenderers(*skin, false);
    const Image noHero = Draw();
    ShowRenderers(*skin, true);
    ShowRenderers(*shaft, false);
    ShowRenderers(*pieces, false);
    const Image noBlade = Draw();

    const std::vector<Pixel> heroPixels = Differing(all, noHero, at, 150);
    const std::vector<Pixel> bladePixels = Differing(all, noBlade, at, 150);
    ASSERT_FALSE(heroPixels.empty());
    ASSERT_FALSE(bladePixels.empty());
    EXPECT_LE(Closest(heroPixels, bladePixels), 1.5f) << "the hero floats above its blade";

    const auto [low, high] = std::minmax_element(heroPixels.begin(), heroPixels.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
    EXPECT_GE(high->y - low->y, 48) << "the hero is too small to read";
    // Standing on the blade: the blade's top is under the hero's soles, not beside or above them.
    const auto top = std::min_element(bladePixels.begin(), bladePixels.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
    EXPECT_GT(top->y, high->y - 12);
}

}  // namespace
