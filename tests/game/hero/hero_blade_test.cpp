// The blade: drive-in and the mission it reports, breaking on danger, braking while cutting, and the
// visible pieces the builder stacks.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "game/hero/BladeBuilder.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"
#include "game/testing/RecordingMissions.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using game::level::BladeBuilder;
using game::level::CamMove;
using game::level::Control;
using game::level::Stick;
using MissionType = game::testing::RecordingMissions::MissionType;

// Waits for the hero to stand on the floor with no growth going on, at most 240 frames, then gives
// 30 more for the body to come to rest. It returns void because ASSERT_TRUE needs that.
void Settle(game::testing::Game& game) {
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
}

// Holds for a blade of about 15 from a start block 10 high: it tips past -120 before reaching the ground.
bool DropsAndDrivesIn(game::testing::Game& game) {
    Settle(game);
    game.Press().Step(2).StepPhysics(15).Release();
    return game.RunUntil(
        [] {
            // Kinematic alone is not enough: the tilt must also lie strictly between
            // LowerAngleThreshold and DriveInAngle. Tipping forward makes the angle more negative,
            // so smaller means tipped further.
            const Stick& stick = *Stick::Instance;
            return stick.Rigidbody().IsKinematic() && stick.ZRot() < Stick::DriveInAngle && stick.ZRot() > Stick::LowerAngleThreshold;
        },
        400);
}

TEST(BladeDriveIn, IntoGroundBelowTheHeroCountsNoMission) {
    auto game = tests::HeroGame(tests::Raised(10));
    ASSERT_TRUE(DropsAndDrivesIn(game));
    game.Step(10);
    EXPECT_EQ(game.Missions().Reported(MissionType::BladeDrivenIn), 0);
}

// The usual depth of 30 reaches 15 to each side in z, beyond the 5 the check looks behind; a depth
// of 4 reaches only 2.
TEST(BladeDriveIn, IntoANarrowLedgeWithNothingBelowTheHeroCountsTheMissionOnce) {
    auto options = tests::Raised(10);
    options.groundDepth = 4;  // the check looks 5 behind the hero: past a narrow ledge there is nothing
    auto game = tests::HeroGame(options);
    ASSERT_TRUE(DropsAndDrivesIn(game));
    game.Step(60);
    EXPECT_EQ(game.Missions().Reported(MissionType::BladeDrivenIn), 1);
}

// Both the tag and a rigid body are asked for, so a tagged object without a body of its own is not
// counted as a piece.
int BrokenPieces(game::testing::Game& game) {
    int pieces = 0;
    game.World().ForEachObject([&](engine::SceneObject& object) {
        if (object.CompareTag("GarbageBlade") && object.GetComponent<engine::RigidBody>() != nullptr) ++pieces;
    });
    return pieces;
}

class ForwardBladeAgainst : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(ForwardBladeAgainst, BreaksOnlyOnDanger) {
    auto options = tests::HeroSceneOptions{};
    options.obstacleTag = GetParam().first;
    auto game = tests::HeroGame(options);
    Settle(game);
    // A blade of about 20 falling forward from x = 0 has to meet the obstacle, whose near face is
    // at 8 - 1 = 7 and whose top is at 3 + 3 = 6.
    game.Press().Step(2).StepPhysics(20).Release();
    bool broke = false;
    // The result is not asserted: with the harmless tag the run is expected to use up all 240
    // frames.
    game.RunUntil(
        [&] {
            broke = broke || BrokenPieces(game) > 0;
            return broke;
        },
        240);
    EXPECT_EQ(broke, GetParam().second) << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(Tags, ForwardBladeAgainst,
                         ::testing::Values(std::pair<const char*, bool>{"Danger", true},
                                           std::pair<const char*, bool>{"PowerObstacle", false}));

TEST(BladeCutting, BrakesWhileCuttingAndLetsGo01SecondsAfterTheLastCut) {
    auto game = tests::HeroGame();
    Settle(game);
    Stick& stick = *Stick::Instance;
    stick.CanDriveIn = false;
    stick.SetDrag(1);
    EXPECT_FLOAT_EQ(stick.Rigidbody().AngularDrag(), 22.0f);
    game.Step(4);  // under 0.1 s: another cut restarts the wait
    stick.SetDrag(1);
    game.Step(4);
    // By now eight frames have passed since the first cut, which is over 0.1 s, but only four
    // since the second. The drag still at 22 shows that the second cut started the wait again;
    // four more frames and it is let go.
    EXPECT_FLOAT_EQ(stick.Rigidbody().AngularDrag(), 22.0f);
    game.Step(4);
    EXPECT_FLOAT_EQ(stick.Rigidbody().AngularDrag(), Stick::RestingAngularDrag);

    stick.CanDriveIn = true;  // a cut while driving in never brakes
    stick.SetDrag(1);
    EXPECT_FLOAT_EQ(stick.Rigidbody().AngularDrag(), 0.0f);
}

// The target must end above its floor by less than one call's amount, as it does when a call that
// would reach the floor is refused. The floor is _minCamView with false and 0.9 of it with true;
// the 1e-4 covers rounding over the hundred calls.
TEST(CameraZoom, CutsNeverWidenPastTheirFloorAndTheViewEasesBack) {
    auto game = tests::HeroGame();
    game.Step(2);
    CamMove& camera = *CamMove::Instance;
    for (int i = 0; i < 100; ++i) camera.ChangeCameraSizewholeCutting(0.2f, false);
    EXPECT_GT(camera.TargetCamView(), camera._minCamView);
    EXPECT_LT(camera.TargetCamView(), camera._minCamView + 0.2f + 1e-4f);
    for (int i = 0; i < 100; ++i) camera.ChangeCameraSizewholeCutting(1, true);
    EXPECT_GT(camera.TargetCamView(), camera._minCamView * 0.9f);
    EXPECT_LT(camera.TargetCamView(), camera._minCamView * 0.9f + 1 + 1e-4f);
    const float widened = camera.TargetCamView();
    game.Step(30);
    EXPECT_GT(camera.TargetCamView(), widened + 5);
    EXPECT_LE(camera.TargetCamView(), camera._maxCamView);
}

// The builder on its own: a shaft of a given length and presets whose tip reaches 3.
struct Layout {
    float shaft;
    std::vector<float> pieceHeights;  // local y of each piece, tip first
};

class BuilderLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(BuilderLayout, StacksTheTipAndSegmentsOfFiveForTheSize) {
    auto game = tests::HeroGame();
    game.Step(1);
    auto& shaft = engine::CreateObject("Shaft");
    auto& holder = engine::CreateObject("Pieces");
    auto& builder = holder.AddComponent<BladeBuilder>();
    // An empty template serves as tip and segment alike: only the number and the places of the
    // pieces matter here.
    const engine::Template piece{"Piece", [](engine::SceneObject&) {}};
    builder.AddPreset(piece, piece, 3);
    builder.UpdateScin(0);
    builder._bladeTransform = shaft;
    shaft.SetLocalScale({1, GetParam().shaft, 1});
    builder.UpdateBladeSize(false, false);
    std::vector<float> heights;
    for (const auto& made : builder.Stairs()) heights.push_back(made->LocalPosition().y);
    EXPECT_EQ(heights, GetParam().pieceHeights) << "shaft " << GetParam().shaft;
}

// Past the first pieces at 3 the next ones come every 5 as far as the shaft reaches: 13 gets
// pieces at 8 and 13, while 20 stops at 18 because 23 would be past it.
INSTANTIATE_TEST_SUITE_P(Sizes, BuilderLayout,
                         ::testing::Values(Layout{0.5f, {3, 3}}, Layout{2, {3, 3, 3}}, Layout{8, {3, 3, 3, 8}},
                                           Layout{13, {3, 3, 3, 8, 13}}, Layout{20, {3, 3, 3, 8, 13, 18}}));

TEST(BladePresets, AStoredPresetOutOfRangeFallsBackToTheFirst) {
    auto game = tests::HeroGame();
    auto* blade = game.Find("ScinObject")->GetComponent<BladeBuilder>();
    ASSERT_GT(blade->PresetCount(), 2);
    // The stored preset is taken when the builder is enabled: one in range as it is, one out of range
    // as the first.
    for (const auto& [stored, taken] : {std::pair{2, 2}, std::pair{blade->PresetCount(), 0}, std::pair{-1, 0}}) {
        engine::Preferences::SetInt(BladeBuilder::BladeSetKey, stored);
        blade->SetEnabled(false);
        blade->SetEnabled(true);
        EXPECT_EQ(blade->PresetNum(), taken) << "stored " << stored;
    }
    blade->UpdateScin(2);
    // UpdateScin stores the preset it really took, 0 for one past the end. The default of -1 makes
    // a missing key fail the test.
    EXPECT_EQ(engine::Preferences::GetInt(BladeBuilder::BladeSetKey, -1), 2);
    blade->UpdateScin(blade->PresetCount());
    EXPECT_EQ(engine::Preferences::GetInt(BladeBuilder::BladeSetKey, -1), 0);
}

TEST(BladePresets, OnlyTheOriginalBuilderIsTaggedBladeBuilder) {
    auto game = tests::HeroGame();
    Settle(game);
    game.Press().Step(2).StepPhysics(20).Release();
    // Waits for an old blade to be left behind, because the count of builders proves little before
    // that; the last check makes sure it happened.
    game.RunUntil([&] { return engine::FindWithTag("GarbageBlade") != nullptr; }, 400);
    game.Step(2);
    EXPECT_EQ(engine::FindAllWithTag("BladeBuilder").size(), 1u);
    EXPECT_NE(engine::FindWithTag("GarbageBlade"), nullptr);
}

}  // namespace
