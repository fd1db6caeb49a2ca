// The camera rig: it follows the hero along the road, stops at a level's camera stop mark while the hero
// goes on, glides its head to a finish point and snaps there, and shakes when a blade drives in.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/animation/Animator.h"
#include "game/content/CameraRig.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"
#include "game/testing/GameHarness.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using game::level::CamMove;
using game::level::Control;

// The road runs to 200, so there is still ground under a hero placed at 150. The mark is made
// before the hero and the camera rig, so it is there when they are built.
game::testing::Game CameraGame(std::optional<float> stopMark) {
    return game::testing::Game::WithScene([stopMark](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        game::content::LevelServices();
        game::content::GroundBlock("Ground", "Ground", -40, 200, 0);
        if (stopMark) {
            engine::SceneObject& mark = engine::CreateObject("CameraStop");
            mark.SetTag("CameraTarget");
            mark.SetPosition({*stopMark, 0, 0});
        }
        const auto rig = game::content::BuildHeroRig({0, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
    });
}

// The rig rests at the hero's x or at the mark, whichever is smaller: 60 with a mark at 30 gives
// 30, while 20 has not come to the mark and gives 20.
struct Follow {
    std::optional<float> stopMark;
    float heroX;
    float rigX;  // where the rig comes to rest
};

TEST(CameraFollow, FollowsTheHeroAlongTheRoadAndStopsAtTheStopMark) {
    for (const Follow f : {Follow{std::nullopt, 60, 60}, Follow{std::nullopt, 150, 150}, Follow{30, 60, 30},
                           Follow{30, 20, 20}}) {
        auto game = CameraGame(f.stopMark);
        game.Step(30);
        Control::Instance->Object().SetPosition({f.heroX, 0.2f, 0});
        // The hero jumps to its place at once; the rig is given 200 frames to catch up and may end
        // up to 1 off.
        game.Step(200);
        const float rig = CamMove::Instance->Object().Position().x;
        EXPECT_NEAR(rig, f.rigX, 1.0f) << "hero at " << f.heroX << (f.stopMark ? ", stop mark" : ", no stop mark");
    }
}

TEST(CameraHead, GlidesToTheFinishPointAFewPercentAStepAndSnapsThere) {
    auto game = CameraGame(std::nullopt);
    game.Step(2);
    CamMove& rig = *CamMove::Instance;
    engine::SceneObject& head = *rig._camHead;
    const engine::Vec3 point = rig._drumFinishPoint->LocalPosition();
    const float start = engine::Distance(head.LocalPosition(), point);
    // Far enough that the ten steps below end outside the snap distance: 5 * 0.97^10 is about 3.7,
    // over 0.9.
    ASSERT_GT(start, 5.0f);

    rig.SetDrumCameraPosition();
    game.StepPhysics(10);
    const float after10 = engine::Distance(head.LocalPosition(), point);
    // 3 % of the way per physics step.
    EXPECT_NEAR(after10, start * std::pow(0.97f, 10.0f), 0.3f);
    // From 10 away about 80 steps bring the head within 0.9, so 200 are plenty. The match is exact
    // because the snap sets the point itself; easing alone only comes near it.
    game.StepPhysics(200);
    EXPECT_EQ(head.LocalPosition(), point) << "the head snaps onto the point once within 0.9";

    // A move that starts close enough snaps at once, without a step.
    head.SetLocalPosition(point + engine::Vec3{0.5f, 0.3f, 0});
    rig.SetDrumCameraPosition();
    EXPECT_EQ(head.LocalPosition(), point);
}

TEST(CameraShake, TheMainCameraShakesWhenTheBladeDrivesInAndComesBack) {
    auto game = tests::HeroGame(tests::Raised(10));
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* animator = camera->Object().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << "the main camera has no animator to shake it";
    // Local, so that the camera being carried along by a parent is not taken for a shake.
    const engine::Vec3 rest = camera->Object().LocalPosition();
    game.Press().Step(2).StepPhysics(15).Release();
    bool shook = false;
    // Looks again and again during the run, because a shake passes and a single look at the end
    // could miss it.
    game.RunUntil(
        [&] {
            shook = shook || engine::Distance(camera->Object().LocalPosition(), rest) > 0.1f;
            return shook;
        },
        400);
    EXPECT_TRUE(shook);
    game.Step(60);
    EXPECT_LT(engine::Distance(camera->Object().LocalPosition(), rest), 1e-3f);
}

}  // namespace
