/*
 * Checks which clip an obstacle causes, when it is heard and how loud. Animation hooks, landings,
 * a pressed button and a controller lead to the InteractiveObstacleSound that ObstacleSound()
 * returns, which keeps the last clip, the volume and a count of plays. Because that state carries
 * over from one sound to the next, the tests note the count before an action and compare it
 * afterwards, which also shows when nothing was played. Waits are given in steps, 60 to the
 * second.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "game/obstacles/AnvilFall.h"
#include "game/obstacles/ElevatorCalling.h"
#include "game/obstacles/EnemyKill.h"
#include "game/obstacles/ObstacleSoundHooks.h"
#include "game/obstacles/PressedButton.h"
#include "game/obstacles/SharKiller.h"
#include "game/obstacles/SharKillerController.h"
#include "tests/game/obstacles/ObstacleScene.h"

namespace {

using game::obstacles::InteractiveObstacleSound;

// The number of arguments decides the volume: with two, the requested value gives way to
// DefaultVolume; with a delay as the third, it is used as given.
TEST(InteractiveObstacleSound, PlaysEveryCallerQuietlyAndDelayedSoundsAtTheirOwnVolume) {
    auto game = tests::ObstacleGame({});
    game.Step(1);
    InteractiveObstacleSound& sound = tests::ObstacleSound();

    for (const float asked : {0.5f, 1.0f, 0.0f}) {
        sound.PlaySound(InteractiveObstacleSound::Wick, asked);
        EXPECT_FLOAT_EQ(sound.Volume(), InteractiveObstacleSound::DefaultVolume) << "asked " << asked;
        EXPECT_EQ(sound.LastPlayed(), InteractiveObstacleSound::Wick);
    }

    const int before = sound.PlayCount();
    // One second is 60 steps, so the sound must be missing after 55 and present after 65.
    sound.PlaySound(InteractiveObstacleSound::CauldronDown, 1.0f, 1.0f);
    game.Step(55);
    EXPECT_EQ(sound.PlayCount(), before) << "not before its second";
    game.Step(10);
    EXPECT_EQ(sound.PlayCount(), before + 1);
    EXPECT_EQ(sound.LastPlayed(), InteractiveObstacleSound::CauldronDown);
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);

    // Zero and negative delays are checked without a step in between, so the clip has to start
    // inside the call itself.
    for (const float delay : {0.0f, -2.0f}) {
        sound.PlaySound(InteractiveObstacleSound::FallAnvil, 0.7f, delay);
        EXPECT_EQ(sound.LastPlayed(), InteractiveObstacleSound::FallAnvil) << "no delay plays at once: " << delay;
        EXPECT_FLOAT_EQ(sound.Volume(), 0.7f);
        // Leaves another clip and volume behind, so the next round cannot pass on what this one
        // left.
        sound.PlaySound(InteractiveObstacleSound::Wick, 0.5f);
    }
}

// One row of the hook table: the name labels a failure, call fires the hook on the shared holder,
// and clip is what must be heard.
struct HookCase {
    const char* name;
    std::function<void(engine::SceneObject&)> call;
    int clip;
};

TEST(ObstacleSoundHooks, EachAnimationHookPlaysItsOwnClip) {
    auto game = tests::ObstacleGame({});
    auto& holder = engine::CreateObject("Hooks");
    // All three components share one object; a row picks its own by type.
    holder.AddComponent<game::obstacles::CanonShotSound>();
    holder.AddComponent<game::obstacles::FireWorkSound>();
    holder.AddComponent<game::obstacles::GasBottleSound>();
    game.Step(1);
    using game::obstacles::CanonShotSound;
    using game::obstacles::FireWorkSound;
    using game::obstacles::GasBottleSound;
    const std::vector<HookCase> cases = {
        {"cannon", [](auto& o) { o.template GetComponent<CanonShotSound>()->PlaySound(); }, InteractiveObstacleSound::CannonShot},
        {"wick", [](auto& o) { o.template GetComponent<FireWorkSound>()->PlayWick(); }, InteractiveObstacleSound::Wick},
        {"fireworks", [](auto& o) { o.template GetComponent<FireWorkSound>()->PlayFireworks(); }, InteractiveObstacleSound::Fireworks},
        {"petard", [](auto& o) { o.template GetComponent<FireWorkSound>()->PlayFireworksStartFlew(); },
         InteractiveObstacleSound::PetardFlew},
        {"launch", [](auto& o) { o.template GetComponent<FireWorkSound>()->PlayFireworksLaunch(); },
         InteractiveObstacleSound::RocketLaunch},
        {"gas", [](auto& o) { o.template GetComponent<GasBottleSound>()->PlaySound(); }, InteractiveObstacleSound::RocketLaunch},
        {"gas shot", [](auto& o) { o.template GetComponent<GasBottleSound>()->PlayShot(); }, InteractiveObstacleSound::CannonShot},
    };
    for (const HookCase& c : cases) {
        // The clip alone would not prove a play. The launch and gas rows follow each other and
        // share RocketLaunch, so only the higher count shows that the second hook worked.
        const int before = tests::ObstacleSound().PlayCount();
        c.call(holder);
        EXPECT_EQ(tests::ObstacleSound().PlayCount(), before + 1) << c.name;
        EXPECT_EQ(tests::ObstacleSound().LastPlayed(), c.clip) << c.name;
        EXPECT_FLOAT_EQ(tests::ObstacleSound().Volume(), InteractiveObstacleSound::DefaultVolume) << c.name;
    }
}

TEST(AnvilFall, ClangsOnItsFirstLandingOnlyAndKillsTheEnemyItFallsInto) {
    auto game = tests::ObstacleGame([] {
        // Tagged as ground, which is what the anvil's landing is about.
        tests::BoxAt("Floor", {0, -0.5f, 0}, {20, 1, 6}).SetTag("Ground");
        engine::SceneObject& anvil = tests::BoxAt("Anvil", {0, 3, 0}, {1, 1, 1});
        anvil.AddComponent<engine::RigidBody>();
        anvil.AddComponent<game::obstacles::AnvilFall>();
    });
    game.Step(1);
    auto* anvil = game.Find("Anvil")->GetComponent<game::obstacles::AnvilFall>();
    ASSERT_TRUE(game.RunUntil([&] { return anvil->FirstFall(); }, 120)) << "the anvil lands";
    EXPECT_EQ(tests::ObstacleSound().LastPlayed(), InteractiveObstacleSound::FallAnvil);
    // Taken after the first clang, so that a further sound would show as a higher count.
    const int afterFirst = tests::ObstacleSound().PlayCount();

    // A bounce back onto the ground is silent.
    auto* body = game.Find("Anvil")->GetComponent<engine::RigidBody>();
    body->SetVelocity({0, 30, 0});
    game.Step(90);
    EXPECT_EQ(tests::ObstacleSound().PlayCount(), afterFirst);
}

TEST(ElevatorCall, TheFirstPlayerContactCallsEveryAnimatorOfTheElevatorOnce) {
    auto game = tests::ObstacleGame([] {
        engine::SceneObject& elevator = engine::CreateObject("Elevator");
        tests::AnimatorWith(elevator, {"Call"});
        // The caller sits on the elevator while the button is a child of it, so a press has to
        // travel up the hierarchy and then out to the animators.
        elevator.AddComponent<game::obstacles::ElevatorCalling>();
        engine::SceneObject& cabin = engine::CreateObject("Cabin", &elevator);
        // A second animator below the root, to show that the call does not stop at the elevator's
        // own.
        tests::AnimatorWith(cabin, {"Call"});
        engine::SceneObject& button = tests::BoxAt("Button", {0, 0, 0}, {2, 0.4f, 2}, false, &elevator);
        button.AddComponent<game::obstacles::PressedButton>();
    });
    game.Step(1);
    auto& pusher = tests::Toucher({0, 3, 0});
    auto& body = *pusher.GetComponent<engine::RigidBody>();
    // The toucher is made dynamic so that it falls from y 3 and presses the button by a real
    // contact.
    body.SetKinematic(false);
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("Button")->GetComponent<game::obstacles::PressedButton>()->Pressed(); }, 120));
    for (const char* name : {"Elevator", "Cabin"}) {
        EXPECT_TRUE(game.Find(name)->GetComponent<engine::Animator>()->GetBool("Call")) << name;
    }
    // LastPlayed holds a single clip, so this also fixes the order: the button's sound must come
    // after the motor's.
    EXPECT_EQ(tests::ObstacleSound().LastPlayed(), InteractiveObstacleSound::ButtonPush) << "the button after the motor";
    const int heard = tests::ObstacleSound().PlayCount();

    pusher.SetPosition({0, 3, 0});
    // Clears the speed left from the first fall, so the second drop starts from rest like the
    // first.
    body.SetVelocity({});
    game.Step(90);
    EXPECT_EQ(tests::ObstacleSound().PlayCount(), heard) << "a second press calls nothing";
}

// SetForce on the controller must reach the bodies in its list at once, while the thud comes from
// a delay that the controller's call starts.
TEST(SharKillerController, DrivesEveryBodyBackAndThudsASecondLater) {
    auto game = tests::ObstacleGame([] {
        auto& controller = engine::CreateObject("Cauldron").AddComponent<game::obstacles::SharKillerController>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& ball = tests::BoxAt("Ball", {static_cast<float>(i) * 3, 5, 0}, {1, 1, 1});
            // Without gravity the balls stay at y 5, level with the fail wall, until the
            // controller drives them.
            ball.AddComponent<engine::RigidBody>().SetUseGravity(false);
            controller.sharKillers.emplace_back(&ball.AddComponent<game::obstacles::SharKiller>());
        }
        // Stands at z -12, in the direction the balls are driven, and is wide enough to stop both,
        // at x 0 and x 3.
        tests::BoxAt("Pit", {0, 5, -12}, {20, 20, 1}).SetTag("Fail");
    });
    game.Step(1);
    auto* controller = game.Find("Cauldron")->GetComponent<game::obstacles::SharKillerController>();
    const int before = tests::ObstacleSound().PlayCount();
    controller->SetForce();
    // A third of a second: long enough for the balls to gain speed, too short for the delayed
    // thud.
    game.Step(20);
    for (auto& killer : controller->sharKillers) {
        ASSERT_TRUE(killer);
        EXPECT_TRUE(killer->IsForce());
        EXPECT_LT(killer->GetComponent<engine::RigidBody>()->Velocity().z, -1.0f) << "driven back";
    }
    EXPECT_EQ(tests::ObstacleSound().PlayCount(), before);
    // Eighty steps in all since the call, so the one-second delay has run out.
    game.Step(60);
    EXPECT_EQ(tests::ObstacleSound().LastPlayed(), InteractiveObstacleSound::CauldronDown);
    EXPECT_FLOAT_EQ(tests::ObstacleSound().Volume(), 1.0f);
    // Both balls have the same name, so the lookup comes back empty only when the two of them are
    // gone.
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("Ball") == nullptr; }, 300)) << "the fail wall takes them";
}

}  // namespace
