// The ready marker at the hero's feet: once a fall is over and the hero stands free, it shows on every
// frame until the next hold, even when the fall had armed the blade's drive-in.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using game::level::Control;
using game::level::Stick;

TEST(ReadyMarker, ShowsOnEveryFrameWhileTheFreedHeroStandsReady) {
    auto game = tests::HeroGame(tests::Raised(10));
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
    // A blade that tips past its drive-in angle arms the drive-in on the way down.
    game.Press().Step(2).StepPhysics(15).Release();
    bool armed = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            armed = armed || Stick::Instance->DriveInArming();
            return armed && Control::Instance->Object().Parent() == nullptr && Control::Instance->Floored();
        },
        600));
    engine::SceneObject* marker = game.World().Find("ParticleCube2", true);
    ASSERT_NE(marker, nullptr);
    int hidden = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game.Step(1);
        if (!marker->ActiveSelf()) ++hidden;
    }
    EXPECT_EQ(hidden, 0) << "frames of 90 without the marker";
    EXPECT_FALSE(Stick::Instance->CanDriveIn);
}

// The hero rides the top of its blade tilted with it; once set free it stands upright again, so the
// next blade grows straight up from its feet.
TEST(ReadyMarker, TheFreedHeroStandsUprightOnItsFeet) {
    auto game = tests::HeroGame();
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
    game.Press().Step(20).Release();
    bool tilted = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const engine::Vec3 up = Control::Instance->Object().Rotation() * engine::Vec3{0, 1, 0};
            tilted = tilted || up.y < 0.9f;
            return tilted && Control::Instance->Object().Parent() == nullptr;
        },
        600));
    game.Step(10);
    const engine::Vec3 up = Control::Instance->Object().Rotation() * engine::Vec3{0, 1, 0};
    EXPECT_GT(up.y, 0.99f) << "up is (" << up.x << ", " << up.y << ", " << up.z << ")";
}

}  // namespace
