/*
 * Moves obstacles onto a live hero and checks who controls it afterwards. A test lets the hero
 * settle on the road, notes where it stands, sets up the obstacle some distance away and steps the
 * game before the two meet. It then moves the trigger or deck to the hero instead of steering the
 * hero into it. The hero is reached through the shared Control::Instance, so Settle has to come
 * first. The hero's parent, the state of its body and whether its Control is enabled show if an
 * obstacle holds it or has let it go.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/content/ObstacleTemplates.h"
#include "game/obstacles/ObstacleAnimationEvents.h"
#include "game/hero/Control.h"
#include "game/hero/ReturningPlayerToGame.h"
#include "game/obstacles/FailMovePlatform.h"
#include "game/obstacles/FinishObstacle.h"
#include "game/obstacles/FlyPlayer.h"
#include "game/obstacles/PlayerFixedPosition.h"
#include "game/obstacles/PressKilling.h"
#include "tests/game/obstacles/ObstacleScene.h"

namespace {

using game::level::Control;

// The hero stands on the road once the rig's priming drop has settled.
void Settle(game::testing::Game& game) {
    game.Step(60);
    ASSERT_NE(Control::Instance.Get(), nullptr);
}

// Reads the shared instance anew at each call and dereferences it without a check, so it may be
// called only while a hero exists.
engine::SceneObject& Hero() { return Control::Instance->Object(); }

TEST(PressKilling, FailsTheHeroOnceThenTakesItOutOfSight) {
    auto game = tests::ObstacleGame({}, {.hero = true});
    Settle(game);
    auto fails = tests::CountFails(game);
    // A copy taken before the press strikes. The hero is moved away by the press, and the splash
    // is later compared with this spot.
    const engine::Vec3 at = Hero().Position();

    engine::SceneObject& press = engine::CreateObject("Press");
    // Twenty units ahead along x, so the kill zone does not meet the hero until the test moves it.
    press.SetPosition({at.x + 20, 0, 0});
    tests::AnimatorWith(press, {"Off"});
    // With playOnAwake off, a splash that is playing later must have been started by the press.
    engine::CreateObject("Splash", &press).AddComponent<engine::ParticleSystem>().playOnAwake = false;
    // The kill zone is a "Fail" object as well: the hero meets two fail causes in one step.
    engine::SceneObject& zone = tests::BoxAt("KillZone", {at.x + 20, 1, 0}, {2, 4, 4}, true, &press);
    zone.SetTag("Fail");
    zone.AddComponent<game::obstacles::PressKilling>();
    game.Step(1);

    // The world position of the zone changes but its parent, the press, stays 20 units away. A
    // splash found near the hero must therefore have been moved there.
    zone.SetPosition(at + engine::Vec3{0, 1, 0});
    game.Step(5);
    EXPECT_EQ(*fails, 1);
    EXPECT_TRUE(Control::Instance->Failed());
    // The hero falls but does not drift sideways, so x and z must match exactly while y only gets
    // a lower bound.
    EXPECT_EQ(Hero().Position().x, game::obstacles::PressKilling::OutOfSight.x);
    EXPECT_EQ(Hero().Position().z, game::obstacles::PressKilling::OutOfSight.z);
    EXPECT_GT(Hero().Position().y, 90.0f) << "out of sight (and falling from there)";
    EXPECT_TRUE(press.GetComponent<engine::Animator>()->GetBool("Off"));
    auto* splash = press.GetComponentInChildren<engine::ParticleSystem>();
    EXPECT_TRUE(splash->IsPlaying());
    EXPECT_LT(engine::Distance(splash->Object().Position(), at), 0.5f) << "where the hero was";

    // Follows the hero to the place it was sent, so that a second contact could raise a second
    // fail.
    zone.SetPosition(game::obstacles::PressKilling::OutOfSight);
    game.Step(5);
    EXPECT_EQ(*fails, 1) << "the press again: still one fail";
}

TEST(FlyPlayer, HoldsTheHeroAtTheCentreWhileTheBladesSpinAndLetsGoAtTheEnd) {
    auto game = tests::ObstacleGame({}, {.hero = true});
    Settle(game);
    const engine::Vec3 at = Hero().Position();
    engine::SceneObject& blades = engine::CreateObject("Blades");
    tests::AnimatorWith(blades, {"Start"});
    engine::SceneObject& catcher = tests::BoxAt("Catcher", at + engine::Vec3{30, 0, 0}, {3, 3, 3}, true, &blades);
    auto& fly = catcher.AddComponent<game::obstacles::FlyPlayer>();
    // Three units above the catcher, which leaves the hero a distance to be pulled over once it is
    // caught.
    engine::CreateObject("DotMove", &catcher).SetLocalPosition({0, 3, 0});
    game.Step(1);

    catcher.SetPosition(at);
    game.Step(3);
    EXPECT_TRUE(fly.Carrying());
    EXPECT_FALSE(Control::Instance->Enabled()) << "no growing while carried";
    EXPECT_TRUE(Hero().GetComponent<engine::RigidBody>()->IsKinematic());
    EXPECT_EQ(Hero().Parent(), catcher.FindChild("DotMove"));
    EXPECT_TRUE(blades.GetComponent<engine::Animator>()->GetBool("Start"));
    const float before = engine::Distance(Hero().Position(), catcher.FindChild("DotMove")->Position());
    // Counted in physics steps because the pull moves by CentreStep in each of them: 50 steps must
    // shorten the distance by 50 times that amount.
    game.StepPhysics(50);
    const float after = engine::Distance(Hero().Position(), catcher.FindChild("DotMove")->Position());
    EXPECT_NEAR(before - after, 50 * game::obstacles::FlyPlayer::CentreStep, 0.02f) << "a slow pull to the centre";

    // Called directly here; the rotor test below reaches the same release through the animation.
    fly.FinishMove();
    EXPECT_EQ(Hero().Parent(), nullptr);
    EXPECT_TRUE(Hero().GetComponent<engine::RigidBody>()->IsDynamic());
    EXPECT_TRUE(Control::Instance->Enabled());
    // The hero is still inside the catcher at this moment, so an enabled collider could catch it
    // again.
    EXPECT_FALSE(catcher.GetComponent<engine::BoxCollider>()->Enabled());
}

// The authored rotor catches a hero riding its blade: its spin clip's end event reaches the catcher,
// the end of the blade's fall does not take the hero back meanwhile, and the hero, carried two turns
// and thrown forward, plays on from the road beyond.
TEST(FlyPlayer, TheRotorTemplateCarriesARidingHeroForwardAndLetsGo) {
    auto game = tests::ObstacleGame(
        [] {
            // Registered before the template is built, because this test depends on the spin
            // clip's end event to release the hero.
            game::obstacles::RegisterObstacleAnimationEvents();
            for (const auto& t : game::content::InteractiveObstacleTemplates()) {
                if (t.info.id != "RB") continue;
                engine::SceneObject& root = engine::CreateObject(t.info.name);
                t.build(root);
                root.SetPosition({150, 0, 0});
            }
        },
        {.hero = true});
    Settle(game);
    auto* fly = game.Find<game::obstacles::FlyPlayer>();
    ASSERT_NE(fly, nullptr);
    // Holding the press for 40 steps grows the blade that lifts the hero, and the 6 steps after
    // the release leave it riding up there.
    game.Harness().Press();
    game.Step(40);
    game.Harness().Release();
    game.Step(6);
    const engine::Vec3 riding = Hero().Position();
    ASSERT_GT(riding.y, 3.0f) << "up on the blade";
    game.Find("Rotor-Blades-RB")->SetPosition(riding + engine::Vec3{-6, -7, 0});  // the hub where the hero rides
    ASSERT_TRUE(game.RunUntil([&] { return fly->Carrying(); }, 10));
    const engine::Vec3 caught = Hero().Position();
    EXPECT_FALSE(Control::Instance->Enabled());
    // The limit is 240 steps, four seconds at 60 steps a second.
    ASSERT_TRUE(game.RunUntil([&] { return !fly->Carrying(); }, 60 * 4)) << "the spin ends and lets go";
    EXPECT_EQ(Hero().Parent(), nullptr);
    EXPECT_TRUE(Control::Instance->Enabled());
    EXPECT_TRUE(Hero().GetComponent<engine::RigidBody>()->IsDynamic());
    // Whole turns bring the hero back to where it was caught, so the 6 units that remain in x are
    // the throw alone.
    EXPECT_NEAR(Hero().Position().x, caught.x + 6, 0.6f) << "two full turns, then thrown forward";
    EXPECT_NEAR(Hero().Position().y, caught.y, 0.6f) << "held all the while";
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored(); }, 180)) << "lands on the road";
    game.Step(10);
    game.Harness().Press();
    EXPECT_TRUE(game.RunUntil([] { return Control::Instance->IsGrowing(); }, 60)) << "and grows a new blade";
    game.Harness().Release();
}

TEST(MovingPlatformRide, TheHeroRidesRemembersTheRespawnPointAndIsLetOffAtTheEnd) {
    auto game = tests::ObstacleGame({}, {.hero = true});
    Settle(game);
    const engine::Vec3 at = Hero().Position();
    engine::SceneObject& platform = engine::CreateObject("Platform");
    engine::SceneObject& respawn = engine::CreateObject("DotRespawn", &platform);
    // A spot that matches neither the hero nor the gate, so the remembered position can only have
    // come from this object.
    respawn.SetPosition({-4, 7, 0});
    // Gate, deck and end lie 40, 60 and 80 units ahead, so the hero meets them one at a time, when
    // the test brings them over.
    auto& gate = tests::BoxAt("Gate", at + engine::Vec3{40, 0, 0}, {2, 3, 2}, true, &platform)
                     .AddComponent<game::obstacles::FailMovePlatform>();
    gate.dotRespawn = &respawn;
    engine::SceneObject& deck = tests::BoxAt("Deck", at + engine::Vec3{60, -5, 0}, {6, 0.5f, 4}, false, &platform);
    deck.AddComponent<game::obstacles::PlayerFixedPosition>();
    engine::SceneObject& end = tests::BoxAt("End", at + engine::Vec3{80, 0, 0}, {2, 3, 2}, true, &platform);
    end.AddComponent<game::obstacles::FinishObstacle>();
    game.Step(1);

    gate.Object().SetPosition(at);
    game.Step(3);
    auto* memory = Hero().GetComponent<game::level::ReturningPlayerToGame>();
    EXPECT_EQ(memory->LastPosition(), respawn.Position()) << "a continue puts the hero on the platform's start";

    deck.SetPosition(Hero().Position() + engine::Vec3{0, -0.2f, 0});
    // Lifting the hero by 1.5 makes it drop onto the deck, so the ride begins with a real landing.
    Hero().SetPosition(Hero().Position() + engine::Vec3{0, 1.5f, 0});
    ASSERT_TRUE(game.RunUntil([&] { return Hero().Parent() == &platform; }, 60)) << "landing on the deck, the hero rides";

    end.SetPosition(Hero().Position());
    game.Step(3);
    EXPECT_EQ(Hero().Parent(), nullptr) << "let off at the end";
    EXPECT_FALSE(end.GetComponent<engine::BoxCollider>()->Enabled());
}

}  // namespace
