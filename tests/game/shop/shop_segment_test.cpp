/*
 * Drives a shop segment, placed ahead of the hero, through entry, ride, arrival and leaving. The
 * scene tests share one fixture that builds the game, steps it and then finds the trigger, segment
 * and shop part. From there a test either hands colliders straight to the trigger or lets physics
 * bring the hero in, then steps frames and reads positions, animator states and the shop's open
 * flag. Time is counted in steps of a sixtieth of a second, so step counts stand for parts of the
 * two-second ride. The curve arithmetic is checked on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/animation/Animator.h"
#include "game/content/ShopSegments.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/shop/NativeShopCharacterAnimation.h"
#include "game/shop/NativeShopTrigger.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "tests/game/level/FlowScene.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vec3;
using game::shop::NativeShopTrigger;
using packages::screens::nativeshop::NativeShopComponent;

constexpr float kSegmentX = 40;

// Compares axis by axis, so a failure shows which coordinate is off; the tolerance applies to each
// axis, not to the distance between the points.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ShopRide, FollowsItsCurveClampedToTheWayBetweenStartAndStage) {
    const Vec3 start{2, 4, 0};
    const Vec3 end{12, 0, 0};
    const AnimationCurve<float> linear({{0, 0}, {1, 1}});
    // A stepped curve holds a key's value until the next key, so at 0.9 it still gives 0 and the
    // rider has not left the start; the value 1 arrives with the last key.
    const AnimationCurve<float> waiting({{0, 0}, {0.999f, 0}, {1, 1}}, engine::CurveInterpolation::Step);
    // Leaves the 0 to 1 range on both sides. Unclamped, -0.5 would put the rider at (-3, 6, 0),
    // behind the start, and 1.4 at (16, -1.6, 0), past the stage.
    const AnimationCurve<float> overshooting({{0, -0.5f}, {0.5f, 1.4f}, {1, 1}});
    // The curve is held by reference, so the curves have to be declared before the table and
    // outlive it.
    struct Case {
        const char* name;
        const AnimationCurve<float>& curve;
        float t;
        Vec3 expected;
    };
    // The half-way row is 2 + 0.5 * 10 = 7 in x and 4 - 0.5 * 4 = 2 in y.
    const Case cases[] = {
        {"linear start", linear, 0, start},
        {"linear half", linear, 0.5f, {7, 2, 0}},
        {"linear end", linear, 1, end},
        {"waits before the end", waiting, 0.9f, start},
        {"jumps at the end", waiting, 1, end},
        {"below 0 stays at the start", overshooting, 0, start},
        {"above 1 stays at the stage", overshooting, 0.5f, end},
    };
    for (const Case& c : cases) {
        // The rows share the same assertion lines, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        ExpectNear(NativeShopTrigger::RidePosition(start, end, c.curve, c.t), c.expected);
    }
}

// The hero's rig and the screens on flat ground, a shop segment ahead, and a shop component on the
// screens' native shop root that only counts its openings.
struct ShopScene {
    game::testing::Game game;
    NativeShopTrigger* trigger = nullptr;
    NativeShopComponent* shop = nullptr;
    engine::SceneObject* segment = nullptr;

    explicit ShopScene(const engine::Template& piece)
        : game(tests::FlowGame([&piece] { engine::Instantiate(piece, {kSegmentX, 0, 0}, engine::Quat::Identity()); })) {
        game.Step(2);
        trigger = game.Find<NativeShopTrigger>();
        // The root of the trigger's own hierarchy, from which tests find parts by path, such as
        // the stage point or the carrier.
        segment = &trigger->Object().Root();
        engine::SceneObject* root = tests::Screens(game).Root(NativeShopComponent::ObjectName);
        // Both parts start hidden, so one that is active later must have been switched on by the
        // shop opening.
        for (const char* name : {"Segment0", "Segment1"}) {
            engine::SceneObject& part = root->CreateChild(name);
            part.SetActive(false);
        }
        shop = &root->AddComponent<NativeShopComponent>();
        // The order matters: the products segment is expected to show index 0 and the cases
        // segment index 1.
        shop->nativeShopScreens = {root->FindChild("Segment0"), root->FindChild("Segment1")};
    }

    // These accessors look the object up again on each call and dereference the result, so the
    // object must exist in the scene.
    engine::SceneObject& Hero() const { return *game.Find("Hero"); }
    engine::SceneObject& Stick() const { return *game.Find("Stick"); }
    engine::SceneObject& Carrier() const { return *segment->FindChild("Transport"); }
    engine::Animator& CameraAnimator() const { return *engine::Camera::Main()->Object().GetComponent<engine::Animator>(); }
};

TEST(ShopSegment, OnlyTheFirstPlayerEntryOpensTheShopAndStartsTheRide) {
    ShopScene scene(game::content::ProductsShopSegment());
    // Created without the "Player" tag, so its entry must change neither the trigger nor the shop.
    engine::SceneObject& stranger = engine::CreateObject("Stranger");
    auto& strangerBox = stranger.AddComponent<engine::BoxCollider>();
    scene.trigger->OnTriggerEnter(strangerBox);
    EXPECT_FALSE(scene.trigger->Entered());
    EXPECT_FALSE(scene.shop->Opened());

    // Taken before the first entry, to show afterwards that the hero was lifted onto the blade.
    const float heroBefore = scene.Hero().Position().y;
    // The shaft, the blade root and the hero all carry "Player"; they reach the trigger one after another.
    scene.trigger->OnTriggerEnter(*scene.Stick().FindChild("mid")->GetComponent<engine::CapsuleCollider>());
    ASSERT_TRUE(scene.trigger->Entered());
    const Vec3 heroAfterFirst = scene.Hero().Position();
    const float bladeFootAfterFirst = scene.Stick().Position().y;
    // Read after the first entry, so the comparison at the end covers just the two repeated
    // entries: they must not move the carrier again.
    const Vec3 carrierAt = scene.Carrier().Position();
    scene.trigger->OnTriggerEnter(*scene.Stick().GetComponent<engine::BoxCollider>());
    scene.trigger->OnTriggerEnter(*scene.Hero().GetComponent<engine::CapsuleCollider>());

    EXPECT_TRUE(scene.shop->Opened());
    EXPECT_TRUE(scene.shop->nativeShopScreens[0]->ActiveSelf());
    EXPECT_FALSE(scene.shop->nativeShopScreens[1]->ActiveSelf());
    EXPECT_TRUE(tests::Shown(scene.game, NativeShopComponent::ObjectName));
    // Set up once: the hero stands on the top of the blade at its shop length, and stays there.
    ExpectNear(scene.Hero().Position(), heroAfterFirst);
    EXPECT_NEAR(heroAfterFirst.y, bladeFootAfterFirst + NativeShopTrigger::OptimalPlayerHeight, 0.1f);
    EXPECT_GT(heroAfterFirst.y, heroBefore);
    EXPECT_EQ(scene.Stick().Parent(), &scene.Carrier());
    ExpectNear(scene.Carrier().Position(), carrierAt);
}

TEST(ShopSegment, RidesTheBladeToTheStageWhileTheCarrierStaysWhereItStood) {
    ShopScene scene(game::content::CasesShopSegment());
    // World position of the stage, read before the ride begins so that nothing the ride does can
    // shift the expected target.
    const Vec3 stage = scene.segment->FindChild("ShopStage/MidStorePoint")->Position();
    scene.trigger->OnTriggerEnter(*scene.Hero().GetComponent<engine::CapsuleCollider>());
    EXPECT_TRUE(scene.shop->nativeShopScreens[1]->ActiveSelf());
    const Vec3 start = scene.trigger->StartPosition();
    // The carrier comes to the blade where it stands as the ride sets off.
    const Vec3 carrierAt = scene.Carrier().Position();
    ExpectNear(carrierAt, scene.Stick().Position());
    EXPECT_LT(engine::Distance(carrierAt, start), 0.5f);

    // Halfway (1 s of the 2 s ride) the blade is between start and stage, higher than the hero's floor.
    scene.game.Step(60);
    // One unit of margin at each end rules out a blade that has not set off or has already
    // arrived.
    const float halfway = scene.Stick().Position().x;
    EXPECT_GT(halfway, start.x + 1);
    EXPECT_LT(halfway, stage.x - 1);
    EXPECT_FALSE(scene.trigger->RideDone());
    auto* carrierAnimator = scene.Carrier().GetComponent<engine::Animator>();
    EXPECT_TRUE(carrierAnimator->IsInState("RotateTransport"));

    // Together with the 60 steps before, this makes 130, ten more than the 120 that a two-second
    // ride takes.
    scene.game.Step(70);
    ASSERT_TRUE(scene.trigger->RideDone());
    ExpectNear(scene.Stick().Position(), stage);
    ExpectNear(scene.Carrier().Position(), carrierAt);
    // The blade is a child of the carrier, yet it reached the stage while the carrier stood still,
    // so the ride moves the blade relative to its parent.
    EXPECT_EQ(scene.Stick().Parent(), &scene.Carrier());
    EXPECT_TRUE(carrierAnimator->IsInState("MoveTransport"));
    EXPECT_FALSE(scene.game.Find<game::level::CamMove>()->Enabled());
    // The hero stands on top of the blade of shop length, its feet on the blade's top.
    EXPECT_NEAR(scene.Hero().Position().y - stage.y, NativeShopTrigger::OptimalPlayerHeight, 0.5f);

    // The carrier's own transform never moved, whatever its visuals do, so the blade stays on the stage.
    scene.game.Step(60);
    ExpectNear(scene.Stick().Position(), stage);
}

TEST(ShopSegment, APlayerLeavingSwitchesTheCameraToTheStageAndClosesTheTrigger) {
    ShopScene scene(game::content::ProductsShopSegment());
    auto* box = scene.trigger->GetComponent<engine::BoxCollider>();
    engine::SceneObject& stranger = engine::CreateObject("Stranger");
    auto& strangerBox = stranger.AddComponent<engine::BoxCollider>();

    scene.trigger->OnTriggerEnter(*scene.Hero().GetComponent<engine::CapsuleCollider>());
    scene.game.Step(2);
    EXPECT_TRUE(scene.CameraAnimator().IsInState("ShopEnter"));
    // An object that is not the player may leave without closing the trigger.
    scene.trigger->OnTriggerExit(strangerBox);
    EXPECT_TRUE(box->Enabled());

    scene.trigger->OnTriggerExit(*scene.Hero().GetComponent<engine::CapsuleCollider>());
    scene.game.Step(2);
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(scene.CameraAnimator().IsInState("ShopExit"));
}

TEST(ShopSegment, AHeroArrivingOnAFallingBladeIsTakenOverByThePhysicsTrigger) {
    ShopScene scene(game::content::ProductsShopSegment());
    // Blades grown and released until the hero reaches the shop; the ride then takes over.
    for (int i = 0; i < 12 && !scene.trigger->Entered(); ++i) {
        scene.game.RunUntil([&] {
            auto* hero = game::level::Control::Instance.Get();
            return scene.trigger->Entered() || (hero->Floored() && hero->Object().Parent() == nullptr && !hero->IsGrowing());
        }, 600);
        // The wait also ends on entry, and no further blade may be grown once the ride has
        // control.
        if (scene.trigger->Entered()) break;
        scene.game.HoldFor(40).Release();
        scene.game.Step(5);
    }
    ASSERT_TRUE(scene.trigger->Entered());
    EXPECT_TRUE(scene.shop->Opened());
    // The limit of 400 steps is well above the ride's 120, so running out means the ride never
    // finished.
    ASSERT_TRUE(scene.game.RunUntil([&] { return scene.trigger->RideDone(); }, 400));
    ExpectNear(scene.Stick().Position(), scene.segment->FindChild("ShopStage/MidStorePoint")->Position());
    // No exit is sent by hand here: the closed box and the camera's exit state have to come from
    // the running game.
    scene.game.Step(120);
    EXPECT_FALSE(scene.trigger->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_TRUE(scene.CameraAnimator().IsInState("ShopExit"));
}

TEST(ShopStage, TheFigureBobsFourUnitsEachWayAndTheFanTurns) {
    ShopScene scene(game::content::ProductsShopSegment());
    auto* figure = scene.game.Find<game::shop::NativeShopCharacterAnimation>();
    ASSERT_TRUE(figure->Bobbing());
    engine::SceneObject& fan = *scene.segment->FindChild("ShopStage/FanStand/Fan");
    // Both start beyond any real height, so the first sample replaces them.
    float low = 1e9f, high = -1e9f;
    // Three seconds: the whole way up and half the way down again.
    for (int i = 0; i < 180; ++i) {
        scene.game.Step(1);
        low = std::min(low, figure->Object().Position().y);
        high = std::max(high, figure->Object().Position().y);
    }
    // A leg takes two seconds, so three seconds contain one full climb. The half descent stays
    // inside that range and does not widen it, and it leaves the direction at -1.
    EXPECT_NEAR(high - low, game::shop::NativeShopCharacterAnimation::LegHeight, 0.05f);
    EXPECT_EQ(figure->Direction(), -1);
    const float fanBefore = fan.LocalEulerAngles().y;
    scene.game.StepPhysics(4);
    // Four physics steps turn the fan 40 degrees, ten per step. Adding 360 before the remainder
    // keeps the result right across the wrap: from 350 to 30 gives -320 + 360 = 40.
    EXPECT_NEAR(std::fmod(fan.LocalEulerAngles().y - fanBefore + 360.0f, 360.0f), 40.0f, 0.01f);
}

}  // namespace
