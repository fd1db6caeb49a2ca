// The visual effects: the level's colour preset and where it is never applied, the road's texture
// tiling from its length, the optional wobbling head, and the ball that flies every fifth point.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "game/content/SandboxScene.h"
#include "game/fx/BallFlight.h"
#include "game/fx/ColorChanger.h"
#include "game/fx/MaterialImageScaler.h"
#include "game/fx/WobblingHead.h"
#include "game/testing/GameHarness.h"
#include "packages/screens/BaseGameWrapper.h"

namespace {

using game::fx::ColorChanger;

// What BuildPresets made, kept so a test can look at it once the scene is built. The raw pointers
// belong to the scene's objects, so they are good only while the game or harness that built them
// lives.
struct Presets {
    std::vector<std::shared_ptr<const engine::Texture>> textures;
    ColorChanger* changer = nullptr;
    engine::MeshRenderer* road = nullptr;
    engine::SpriteRenderer* sky = nullptr;
    engine::MaterialPtr clouds;
};

// Five presets on "GameManager"; the road is a "Ground" piece with its own material.
Presets BuildPresets(int level) {
    Presets p;
    engine::SceneObject& manager = engine::CreateObject("GameManager");
    manager.AddComponent<packages::screens::BaseGameWrapper>().SetLevel(level);
    p.changer = &manager.AddComponent<ColorChanger>();
    for (int i = 0; i < 5; ++i) {
        p.textures.push_back(std::make_shared<engine::Texture>("Road" + std::to_string(i), 2, 2));
        // Each list gets its own channel and each preset its own strength, so a colour found later
        // names both: preset 2 is 2 / 5 = 0.4, red for the top, green for the bottom, blue for the
        // background content.
        const float f = static_cast<float>(i) / 5;
        p.changer->_TopBackGround.push_back({f, 0, 0, 1});
        p.changer->_ButtomBackGround.push_back({0, f, 0, 1});
        p.changer->_backGroundContent.push_back({0, 0, f, 1});
    }
    p.changer->_roadTextures = p.textures;
    p.clouds = engine::MakeMaterial("Clouds", engine::ShaderKind::Lit);
    p.changer->_cloudMaterial = p.clouds;
    engine::SceneObject& road = engine::CreateObject("Road");
    road.SetTag("Ground");
    p.road = &road.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, engine::MakeMaterial("RoadMat", engine::ShaderKind::Lit));
    engine::SceneObject& sky = engine::CreateObject("Sky");
    p.sky = &sky.AddComponent<engine::SpriteRenderer>(engine::Sprite{});
    p.changer->_BackgroundTopSprite = p.sky;
    return p;
}

TEST(ColorPreset, TheLevelPicksItsPresetAfterOnePhysicsStep) {
    Presets p;
    auto game = game::testing::Game::WithScene([&](engine::Scene&) { p = BuildPresets(7); });
    game.Step(1);
    // Called directly, so the choice and the wait for the physics step are seen from a known
    // moment: the number is there at once, the texture is not yet.
    p.changer->OnStart();
    // 7 is past the last index, 4, and wraps round: 7 - 5 = 2.
    EXPECT_EQ(p.changer->PresetNum(), 2) << "level 7 of five presets";
    EXPECT_NE(p.road->GetMaterial().GetTexture(), p.textures[2]) << "applied only after a physics step";
    game.StepPhysics(1);
    game.Step(1);
    EXPECT_EQ(p.road->GetMaterial().GetTexture(), p.textures[2]);
    EXPECT_EQ(p.clouds->GetColor("_EmissionColor"), (engine::Color{0, 0, 0.4f, 1}));
    EXPECT_EQ(p.sky->GetColor(), (engine::Color{0.4f, 0, 0, 1}));

    // The development panel may apply another preset over the level's own.
    p.changer->SetColors(4);
    game.StepPhysics(1);
    game.Step(1);
    EXPECT_EQ(p.road->GetMaterial().GetTexture(), p.textures[4]);
}

TEST(ColorPreset, TheBlackAndWhiteSceneNeverTakesAPreset) {
    Presets p;
    engine::testkit::Harness harness;
    engine::SceneManager::Register(ColorChanger::BlackWhiteScene, [&](engine::Scene&) { p = BuildPresets(7); });
    harness.LoadScene(ColorChanger::BlackWhiteScene);
    harness.Step(1);
    p.changer->OnStart();
    // Both ways in are tried, the start and a direct call, and five frames leave time for either
    // to be applied. Level 7 would give preset 2 and the call preset 3, so the whole list of
    // textures is checked.
    p.changer->SetColors(3);
    harness.Step(5);
    for (const auto& texture : p.textures) EXPECT_NE(p.road->GetMaterial().GetTexture(), texture);
    // White differs from every preset's top colour, which has green and blue at 0, so a preset
    // applied to the sky would show.
    EXPECT_EQ(p.sky->GetColor(), engine::Color::White());
}

// One road: applied.x is base.x * scale.x and applied.y is base.y * scale.y, the z scale playing
// no part. The second case gives 0.25 * 8 = 2 and 2 * 0.5 = 1; a scale of 1 leaves the base as it
// is.
struct Tiling {
    engine::Vec2 base;
    engine::Vec3 scale;
    engine::Vec2 applied;
};

TEST(RoadTiling, IsTheBaseTilingTimesTheLengthOnItsOwnMaterial) {
    for (const Tiling t : {Tiling{{-0.05f, 0}, {40, 0.5f, 3}, {-2, 0}}, Tiling{{0.25f, 2}, {8, 0.5f, 3}, {2, 1}},
                           Tiling{{-0.05f, 0}, {1, 1, 1}, {-0.05f, 0}}}) {
        // Made outside the scene so the test can still read it after the scaler has run. Tiling
        // written to it would reach each renderer that shares it, whatever its length.
        engine::MaterialPtr shared = engine::MakeMaterial("Road", engine::ShaderKind::Lit);
        auto game = game::testing::Game::WithScene([&](engine::Scene&) {
            engine::SceneObject& road = engine::CreateObject("Road");
            road.SetLocalScale(t.scale);
            road.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, shared);
            road.AddComponent<game::fx::MaterialImageScaler>()._baseTiling = t.base;
        });
        game.Step(1);
        auto* renderer = game.Find("Road")->GetComponent<engine::MeshRenderer>();
        const engine::Vec2 applied = renderer->GetMaterial().GetTextureScale();
        EXPECT_NEAR(applied.x, t.applied.x, 1e-5f);
        EXPECT_NEAR(applied.y, t.applied.y, 1e-5f);
        EXPECT_EQ(shared->GetTextureScale(), (engine::Vec2{1, 1})) << "the shared material is left alone";
    }
}

TEST(WobblingHead, ShowsOnlyWhenTheConfigurationAsksForIt) {
    for (const bool wobbling : {false, true}) {
        auto game = game::testing::Game::WithScene([&](engine::Scene&) {
            game::content::LevelServices();
            engine::Preferences::SetInt("hero_wobbling_head", wobbling ? 1 : 0);
            engine::SceneObject& hero = engine::CreateObject("Hero");
            engine::SceneObject& head = hero.CreateChild("WobblingHead");
            hero.AddComponent<game::fx::WobblingHead>()._wobblingHeadObj = head;
        });
        game.Step(2);
        // The search has to take in inactive objects, hence the second argument: a hidden head
        // must still be found to be asked.
        EXPECT_EQ(game.World().Find("WobblingHead", true)->ActiveSelf(), wobbling);
    }
}

// The point with index i lies at x = 10 * (i + 1), so indexes 0, 5 and 10 are at 10, 60 and 110.
// With 4 points only the first is a stop.
struct Flight {
    int points;
    std::vector<int> visited;  // indexes of the points the ball passes, in order
};

TEST(BallFlight, VisitsEveryFifthPointInOrderAtMostThreeUnitsAStep) {
    for (const Flight& f : {Flight{4, {0}}, Flight{6, {0, 5}}, Flight{12, {0, 5, 10}}}) {
        auto game = game::testing::Game::WithScene([&](engine::Scene&) {
            engine::SceneObject& holder = engine::CreateObject("Holder");
            engine::SceneObject& ball = holder.CreateChild("Arm").CreateChild("Ball");
            ball.AddComponent<engine::RigidBody>();
            auto& flight = holder.AddComponent<game::fx::BallFlight>();
            flight._ball = ball;
            // Points far apart on a line, each 10 further than the last.
            for (int i = 0; i < f.points; ++i) flight._flightPoints.push_back({10.0f * static_cast<float>(i + 1), 0, 0});
        });
        game.Step(1);
        engine::SceneObject& ball = *game.World().Find("Ball");
        game.World().FindObjectOfType<game::fx::BallFlight>()->ThrowBall();
        EXPECT_EQ(ball.Parent(), game.World().Find("Holder")) << "the ball moves up to its hierarchy's root";
        EXPECT_TRUE(ball.GetComponent<engine::RigidBody>()->IsKinematic());
        std::vector<int> visited;
        float last = ball.LocalPosition().x;
        // The farthest stop is at 110: at the full 3 a step that is 37 steps, so 200 leave plenty
        // of time to arrive and rest.
        for (int step = 0; step < 200; ++step) {
            game.StepPhysics(1);
            const float x = ball.LocalPosition().x;
            EXPECT_LE(x - last, 3.0f + 1e-4f);
            last = x;
            // Rounds to the nearest point: x = 60 gives int(6.5) - 1 = 5. The start at x = 0 gives
            // -1, and -1 % 5 is not 0, so it is not counted as a visit.
            const int reached = static_cast<int>(x / 10.0f + 0.5f) - 1;
            // The last visited index is compared so that a ball resting on a point for many steps
            // counts once. A step can also end on a point in between, such as 40 (index 3); the
            // test for a multiple of 5 leaves those out.
            if (std::abs(x - 10.0f * static_cast<float>(reached + 1)) < 0.1f && (visited.empty() || visited.back() != reached)) {
                if (reached % 5 == 0) visited.push_back(reached);
            }
        }
        EXPECT_EQ(visited, f.visited) << f.points << " points";
        EXPECT_NEAR(ball.LocalPosition().x, 10.0f * static_cast<float>(f.visited.back() + 1), 0.1f) << "ends on the last";
    }
}

}  // namespace
