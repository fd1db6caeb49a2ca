#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "game/content/CameraRig.h"
#include "game/content/GameplayTuning.h"
#include "game/content/HeroRig.h"
#include "game/content/ObstacleTemplates.h"
#include "game/content/RidePlatform.h"
#include "game/content/SandboxScene.h"
#include "game/hero/Control.h"
#include "game/hero/ReturningPlayerToGame.h"
#include "game/hero/Stick.h"
#include "tests/game/obstacles/ObstacleScene.h"

namespace {

using game::content::RideLayout;
using game::level::Control;

constexpr float RideAt = 20;  // where the template stands; the hero starts on its lead road

// The authored ride between a road that ends at its chasm and one that starts after it.
game::testing::Game RideGame() {
    return tests::ObstacleGame([] {
        game::content::GroundBlock("Near", "Ground", -30, RideAt + RideLayout::Lead, 0);
        game::content::GroundBlock("Far", "Ground", RideAt + RideLayout::Lead + RideLayout::Gap, RideAt + 90, 0);
        for (const auto& t : game::content::InteractiveObstacleTemplates()) {
            if (t.info.id != "RP") continue;
            engine::SceneObject& root = engine::CreateObject(t.info.name);
            t.build(root);
            root.SetPosition({RideAt, 0, 0});
        }
        const game::content::HeroRig rig = game::content::BuildHeroRig({RideAt + 1.5f, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
    });
}

engine::SceneObject& Hero() { return Control::Instance->Object(); }
engine::SceneObject& Blade() { return game::level::Stick::Instance->Object(); }

// A blade from the lead road onto the waiting car; true once the hero stands on it.
bool BoardTheCar(game::testing::Game& game, engine::SceneObject& car) {
    game.Step(60);
    game.Press();
    if (!game.RunUntil([] { return Control::Instance->CurrentLong >= 6; }, 60)) return false;
    game.Release();
    return game.RunUntil([&] { return Hero().Parent() == &car; }, 180);
}

TEST(RidePlatform, CarriesTheHeroOverTheChasmAndLetsItOffOnTheFarSide) {
    auto game = RideGame();
    engine::SceneObject& car = *game.Find("Platform");
    auto& animator = *car.GetComponent<engine::Animator>();
    // Something on the blade's layer dropping onto the deck rests there, but does not call the car.
    engine::SceneObject& piece = tests::BoxAt("BladePiece", car.Position() + engine::Vec3{2, 1, 0}, {1, 0.3f, 0.5f});
    piece.SetTag("Player");
    piece.SetLayer(game::content::tuning::BladeLayer);
    piece.AddComponent<engine::RigidBody>();
    game.Step(30);
    EXPECT_NEAR(piece.Position().y, RideLayout::DeckTop + 0.15f, 0.05f) << "on the deck, through the hero's plate";
    EXPECT_TRUE(animator.IsInState("Waiting"));
    engine::Destroy(piece);
    ASSERT_TRUE(BoardTheCar(game, car)) << "the hero drops off its blade onto the deck and rides";
    EXPECT_TRUE(Hero().GetComponent<engine::RigidBody>()->IsDynamic()) << "standing, off its blade";
    game.Step(1);
    EXPECT_TRUE(animator.IsInState("Ride")) << "the hero's landing called the car";

    // A blade that fell onto the deck rides too (its far end rests on the deck).
    Blade().SetParent(&car);
    const engine::Vec3 seat = Hero().Position() - car.Position();
    float drift = 0;
    engine::SceneObject* end = car.FindChild("RideEnd");
    ASSERT_NE(end, nullptr);
    const bool letOff = game.RunUntil(
        [&] {
            if (Hero().Parent() == &car) drift = std::max(drift, engine::Distance(Hero().Position() - car.Position(), seat));
            return Hero().Parent() == nullptr;
        },
        static_cast<int>(RideLayout::RideSeconds * 60) + 30);
    ASSERT_TRUE(letOff) << "the end gate lets the hero off";
    EXPECT_LT(drift, 0.1f) << "the hero kept its place on the deck all the way";
    EXPECT_NEAR(car.Position().x, RideAt + RideLayout::EndX, 0.01f);
    EXPECT_NEAR(Hero().Position().x, car.Position().x + seat.x, 0.1f);
    EXPECT_EQ(Blade().Parent(), nullptr) << "the blade is let go of the car";
    EXPECT_FALSE(end->GetComponent<engine::BoxCollider>()->Enabled()) << "the gate closes behind";
    EXPECT_FALSE(Control::Instance->Failed());

    // Inside the closed gate a new blade grows and carries the hero: it is not let off a second time.
    game.Step(30);
    ASSERT_TRUE(Control::Instance->Floored());
    game.Press();
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->CurrentLong >= 6; }, 60));
    EXPECT_NE(Hero().Parent(), nullptr) << "riding the new blade";
    EXPECT_EQ(Blade().Parent(), nullptr) << "a blade that does not ride the car";
    game.Release();
    ASSERT_TRUE(game.RunUntil([] { return Hero().Parent() == nullptr && Control::Instance->Floored(); }, 240));
    game.Step(30);
    EXPECT_GT(Hero().Position().x, RideAt + RideLayout::Lead + RideLayout::Gap) << "on the far road";
    EXPECT_NEAR(Hero().Position().y, game::content::tuning::HeroFeetBelowOrigin, 0.3f);
    EXPECT_FALSE(Control::Instance->Failed());
}

TEST(RidePlatform, UnderTheWallTheFarRoadBecomesTheSafePlaceOnce) {
    auto game = RideGame();
    engine::SceneObject& car = *game.Find("Platform");
    engine::SceneObject& respawn = *game.Find("DotRespawn");
    auto& memory = *Hero().GetComponent<game::level::ReturningPlayerToGame>();
    ASSERT_TRUE(BoardTheCar(game, car));
    const engine::Vec3 boarded = memory.LastPosition();
    EXPECT_LT(boarded.x, RideAt + RideLayout::Lead) << "the hold on the lead road was remembered";

    ASSERT_TRUE(game.RunUntil([] { return Hero().Position().x > RideAt + RideLayout::WallX + 1; }, 60 * 5));
    EXPECT_EQ(memory.LastPosition(), respawn.Position()) << "passing under the wall";
    ASSERT_TRUE(game.RunUntil([] { return Hero().Parent() == nullptr; }, 60 * 5));

    // A fall from here, and a continue puts the hero on the far road.
    Control::Instance->Fail();
    ASSERT_TRUE(Control::Instance->Failed());
    Control::Instance->ReturnGame(false);
    EXPECT_LT(engine::Distance(Hero().Position(), respawn.Position()), 0.01f);

    // The gate remembers once: passing it again keeps what the hero remembered since.
    const engine::Vec3 since{1, 2, 3};
    memory.SetLastPosition(since);
    game.Find("RideGate")->SetPosition(Hero().Position() + engine::Vec3{0, 1, 0});
    game.Step(3);
    EXPECT_EQ(memory.LastPosition(), since);
}

// A blade grown on the moving car leaves from a spot that is gone a moment later: the hero keeps the safe
// place it had, the boarding road before the wall and the far road after it.
TEST(RidePlatform, AHoldOnTheMovingCarIsNoSafePlace) {
    struct Case {
        const char* name;
        float heldAt;  // the hero's x in the template when the hold starts
        bool farRoad;
    };
    for (const Case& c : {Case{"before the wall", RideLayout::StartX, false}, Case{"after it", RideLayout::WallX + 1.5f, true}}) {
        SCOPED_TRACE(c.name);
        auto game = RideGame();
        engine::SceneObject& car = *game.Find("Platform");
        auto& memory = *Hero().GetComponent<game::level::ReturningPlayerToGame>();
        ASSERT_TRUE(BoardTheCar(game, car));
        const engine::Vec3 boarded = memory.LastPosition();
        ASSERT_TRUE(game.RunUntil([&] { return Hero().Position().x > RideAt + c.heldAt; }, 60 * 5));
        ASSERT_EQ(Hero().Parent(), &car);
        game.Press();
        ASSERT_TRUE(game.RunUntil([] { return Control::Instance->IsGrowing(); }, 30));
        game.Step(3);
        game.Release();
        const engine::Vec3 expected = c.farRoad ? game.Find("DotRespawn")->Position() : boarded;
        EXPECT_EQ(memory.LastPosition(), expected);
        Control::Instance->Fail();
        Control::Instance->ReturnGame(false);
        EXPECT_LT(engine::Distance(Hero().Position(), expected), 0.01f) << "the continue stands the hero on the road";
    }
}

}  // namespace
