// The hero control's helpers, each alone: the torque schedule, the growth geometry, the floor and ceiling
// rays and the knock-back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/hero/BladeGrowth.h"
#include "game/hero/HeroKnockback.h"
#include "game/hero/HeroRays.h"
#include "game/hero/TorqueSchedule.h"

namespace {

using game::level::BladeGrowth;
using game::level::HeroRays;
using game::level::TorqueSchedule;

TEST(TorqueSchedule, PushesHarderEachStepForFewerStepsTheLongerTheBlade) {
    struct Case {
        float height;
        int steps;  // steps that push
    };
    // A count of 12 means that steps 0 to 11 give a torque and step 12 gives none. The last
    // argument, the length cap, stays at 60 throughout, so only the height changes the count.
    for (const Case c : {Case{4, 12}, Case{20, 10}, Case{35, 9}, Case{60, 6}}) {
        SCOPED_TRACE(c.height);
        for (int step = 0; step < c.steps; ++step) ASSERT_TRUE(TorqueSchedule::AtStep(step, c.height, 60).has_value());
        EXPECT_FALSE(TorqueSchedule::AtStep(c.steps, c.height, 60).has_value());
    }
    // The first step gives a torque of zero, which is not the same as no torque: an empty result
    // means the push is over.
    EXPECT_EQ(*TorqueSchedule::AtStep(0, 40, 60), 0.0) << "the first step only starts the push";
    // Torque grows with length and step number: here 40 * 3 / 60 makes it twice TorquePerUnit.
    EXPECT_DOUBLE_EQ(*TorqueSchedule::AtStep(3, 40, 60), 40.0 * 3 * TorqueSchedule::TorquePerUnit / 60);
    EXPECT_DOUBLE_EQ(*TorqueSchedule::AtStep(3, 5, 60), *TorqueSchedule::AtStep(3, TorqueSchedule::MinTorqueLength, 60))
        << "a short blade is pushed as if it had the least length";
    EXPECT_GT(*TorqueSchedule::AtStep(3, 40, 30), *TorqueSchedule::AtStep(3, 40, 60)) << "a lower cap pushes harder";
}

TEST(BladeGrowth, StepsFitUnderTheCapAndTheFootStandsOnANearFloor) {
    // The step is added before the comparison: 58.5 + 1 = 59.5 stays under 60, while 59 + 1 = 60
    // is already refused.
    EXPECT_TRUE(BladeGrowth::CanGrowStep(58.5f, 1, 60));
    EXPECT_FALSE(BladeGrowth::CanGrowStep(59, 1, 60)) << "a step that would reach the cap is not taken";
    EXPECT_FALSE(BladeGrowth::CanGrowStep(0, 61, 60));
    // The foot takes the higher of the floor and the point one contact distance below the hero.
    // Here 12 - 5.3 = 6.7 lies under the floor at 10, so the floor wins; from 30 the foot hangs at
    // 24.7. At 15.3 both give 10, give or take rounding, hence the float comparison.
    EXPECT_EQ(BladeGrowth::FootY(12, 10, 5.3f), 10) << "close above the floor: on it";
    EXPECT_FLOAT_EQ(BladeGrowth::FootY(30, 10, 5.3f), 24.7f) << "high above it: the contact distance below the hero";
    EXPECT_FLOAT_EQ(BladeGrowth::FootY(15.3f, 10, 5.3f), 10) << "exactly at the distance: below the hero";
}

TEST(BladeGrowth, TheShaftSpansTheLengthAndItsEndSitsOnTop) {
    engine::World world;
    auto& shaft = engine::CreateObject("MidleStick");
    auto& end = engine::CreateObject("End");
    // The shaft is scaled about its middle, so a length of 8 puts its centre at 4 and it spans 0
    // to 8, with the end marker at 8. Only the height follows the length; the thickness stays at
    // ShaftScale.
    BladeGrowth::FitShaft(shaft, &end, 8);
    EXPECT_EQ(shaft.LocalPosition(), (engine::Vec3{0, 4, 0}));
    EXPECT_EQ(shaft.LocalScale(), (engine::Vec3{BladeGrowth::ShaftScale.x, 8, BladeGrowth::ShaftScale.z}));
    EXPECT_EQ(end.LocalPosition(), (engine::Vec3{0, 8, 0}));
    // The offset moves the shaft alone. Its height drops to zero and the marker returns to the
    // origin, whatever the offset is.
    BladeGrowth::ResetShaft(shaft, &end, -2);
    EXPECT_EQ(shaft.LocalPosition(), (engine::Vec3{0, -2, 0}));
    EXPECT_EQ(shaft.LocalScale().y, 0);
    EXPECT_EQ(end.LocalPosition(), (engine::Vec3{})) << "the next growth starts from the foot";
    BladeGrowth::FitShaft(shaft, nullptr, 3);  // a rig without the marker still fits its shaft
    EXPECT_EQ(shaft.LocalScale().y, 3);
}

struct RaysScene : ::testing::Test {
    RaysScene() { world.AddSubsystem(std::make_unique<engine::PhysicsWorld>()); }
    engine::SceneObject& Box(const char* tag, engine::Vec3 at, engine::Vec3 size) {
        // The tag doubles as the object's name, and the size is the full extent, not half of it.
        auto& box = engine::CreateObject(tag);
        box.SetTag(tag);
        box.SetPosition(at);
        box.AddComponent<engine::BoxCollider>(size);
        return box;
    }
    // One frame lets the physics take in boxes just made or moved; the tests call it before they
    // cast rays.
    void Settle() { world.AdvanceFrame(1.0f / 60.0f); }
    engine::World world;
    const std::uint32_t mask = engine::LayerMask::kDefaultRaycastLayers;
};

TEST_F(RaysScene, TheFirstFloorRayWinsAndWhatItMetBeforeIsReported) {
    struct Case {
        const char* name;
        const char* tag;
        float top;  // of a wide box under the hero at y 20
        bool floor;
    };
    const Case cases[] = {{"near ground", "Ground", 17, true},
                          {"far ground", "Ground", 10, false},
                          {"danger at any depth", "Danger", 2, true},
                          {"untagged", "Untagged", 5, true},
                          {"anything else", "Wall", 17, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is two high, so its centre lies one below the wanted top. At 20 wide it lies
        // under all the floor rays, so no ray can slip past it.
        auto& box = Box(c.tag, {0, c.top - 1, 0}, {20, 2, 4});
        Settle();
        const auto probe = HeroRays::ProbeFloor({0, 20, 0}, mask);
        EXPECT_EQ(probe.floorY.has_value(), c.floor);
        if (c.floor) {
            EXPECT_NEAR(*probe.floorY, c.top, 1e-3);
        }
        EXPECT_EQ(probe.blockedFirst, !c.floor) << "every ray met the box";
        // Removed at once, or the next case's rays could meet this box as well.
        engine::DestroyImmediate(box);
    }
    Box("Wall", {-2, 15, 0}, {1.2f, 2, 4});  // under the first ray only
    // This box spans x -1 to 3 with its top at 6, and the wall spans -2.6 to -1.4 with its top at
    // 16. The first ray is stopped by the wall and a later one finds the floor, so the probe
    // reports both.
    Box("Untagged", {1, 5, 0}, {4, 2, 4});
    Settle();
    const auto probe = HeroRays::ProbeFloor({0, 20, 0}, mask);
    EXPECT_TRUE(probe.blockedFirst);
    ASSERT_TRUE(probe.floorY.has_value());
    EXPECT_NEAR(*probe.floorY, 6, 1e-3);
    EXPECT_FALSE(HeroRays::ProbeFloor({100, 20, 0}, mask).floorY.has_value()) << "nothing below";
}

TEST_F(RaysScene, ACeilingCountsOnlyWithinReachAboveTheHead) {
    auto& ceiling = Box("Untagged", {0, 25.5f, 0}, {1, 1, 4});  // bottom 25: one above the rays' start at 24
    Settle();
    EXPECT_TRUE(HeroRays::CeilingClose({0, 20, 0}, mask));
    EXPECT_FALSE(HeroRays::CeilingClose({0, 20, 0}, mask & ~(1u << ceiling.Layer()))) << "layers left out are not seen";
    // The rays start four above the given point: from 18 that is 22, which leaves a gap of 3 to
    // the ceiling at 25.
    EXPECT_FALSE(HeroRays::CeilingClose({0, 18, 0}, mask)) << "three above the rays: out of reach";
    EXPECT_FALSE(HeroRays::CeilingClose({5, 20, 0}, mask)) << "not above the head";
}

TEST_F(RaysScene, AKnockBackFreesTheHeroAndThrowsItUpAndBack) {
    auto& holder = engine::CreateObject("Blade");
    auto& hero = holder.CreateChild("Hero");
    hero.AddComponent<engine::BoxCollider>();
    auto& body = hero.AddComponent<engine::RigidBody>();
    // Kinematic, frozen, without gravity and parented to the blade: each of these could hold the
    // hero back, and the launch has to work from this state.
    body.SetKinematic(true);
    body.SetConstraints(engine::kFreezePositionZ | engine::kFreezeRotationX);
    body.SetUseGravity(false);
    Settle();  // the body is in the simulation, riding its blade
    game::level::HeroKnockback::Launch(hero, body);
    EXPECT_EQ(hero.Parent(), nullptr);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_EQ(body.Constraints(), engine::kFreezeNone);
    // The velocity is read after three steps, so the throw must outlast the launch itself and
    // still be rising.
    for (int i = 0; i < 3; ++i) Settle();
    EXPECT_GT(body.Velocity().y, 0);
    EXPECT_LT(body.Velocity().z, 0) << "back, which a frozen z would have kept from moving";
}

}  // namespace
