/*
 * Checks how a single rigid body answers to drag, pushes, constraints, sleep, kinematic switching
 * and moves made by code. Most tests take a body, change it, step the world and compare its
 * velocity or pose with the value worked out by hand. Pushes wait for the next step, while setters
 * such as SetKinematic are also checked before any step runs. Expected values are written in terms
 * of the fixed step length, so they follow it if it changes.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/ForceMode.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Vec3;

struct Bodies : PhysicsScene {
    // Without gravity and angular drag, the velocity changes only through what the test itself
    // does. Linear drag is left at its default, and the force mode test relies on that not slowing
    // the body between steps.
    engine::RigidBody& Floating(float mass = 2) {
        auto& rb = Body(Box("Body", {0, 10, 0}), mass);
        rb.SetUseGravity(false);
        rb.SetAngularDrag(0);
        return rb;
    }
};

TEST_F(Bodies, DragDividesVelocityEachStep) {
    auto& rb = Floating();
    rb.SetDrag(3);
    rb.SetAngularDrag(22);
    rb.SetVelocity({10, 0, 0});
    rb.SetAngularVelocity({0, 0, 5});
    Step();
    const float dt = engine::Time::FixedDeltaTime();
    // Drag divides by 1 + dt * drag instead of subtracting, so a large drag slows the body without
    // ever reversing it. With a step of 0.02 s and drag 22, a spin of 5 becomes 5 / 1.44, about
    // 3.47.
    EXPECT_NEAR(rb.Velocity().x, 10 / (1 + dt * 3), 1e-4);
    EXPECT_NEAR(rb.AngularVelocity().z, 5 / (1 + dt * 22), 1e-4);
    Step();
    // The division compounds: the second step divides the already reduced spin again, giving about
    // 2.41 in the same example.
    EXPECT_NEAR(rb.AngularVelocity().z, 5 / std::pow(1 + dt * 22, 2.0f), 1e-4);
}

TEST_F(Bodies, AngularSpeedIsCappedAtTheMaximum) {
    auto& rb = Floating();
    rb.SetAngularVelocity({0, 0, 50});
    Step();
    // 7 is the cap a new body starts with, as the test has not set one yet.
    EXPECT_NEAR(rb.AngularVelocity().Length(), 7.0f, 1e-3);
    rb.SetMaxAngularVelocity(20);
    // Large enough to pass any sensible cap in one step: the inertia is 2/6, so with a 0.02 s step
    // the uncapped spin would be about 60000.
    rb.AddTorque({0, 0, 1e6f});
    Step();
    EXPECT_NEAR(rb.AngularVelocity().Length(), 20.0f, 1e-3);
}

TEST_F(Bodies, ForceModesChangeVelocityOnTheNextStepOnly) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for a push of 10 on a body of mass 2
    };
    const float dt = engine::Time::FixedDeltaTime();
    // Force and Impulse are divided by the mass, Force and Acceleration are scaled by the step.
    // With a 0.02 s step the four results are 0.1, 0.2, 5 and 10, so no two modes can be mixed up
    // unnoticed.
    const Case cases[] = {
        {ForceMode::Force, 10 / 2.0f * dt},
        {ForceMode::Acceleration, 10 * dt},
        {ForceMode::Impulse, 10 / 2.0f},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        auto& rb = Floating(2);
        rb.AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb.Velocity().x, 0) << "nothing acts before the step";
        Step();
        EXPECT_NEAR(rb.Velocity().x, c.expected, 1e-4) << static_cast<int>(c.mode);
        Step();
        EXPECT_NEAR(rb.Velocity().x, c.expected, 1e-4) << "the push is cleared after its step";
        // The next case creates its body at the same place, so this one has to go first or the two
        // would overlap and push each other.
        engine::DestroyImmediate(rb.Object());
    }
}

TEST_F(Bodies, TorqueUsesTheInertiaOfTheShape) {
    auto& rb = Floating(6);  // unit cube: I = m/6 = 1 about every axis
    EXPECT_NEAR(rb.InertiaTensor().z, 1.0f, 1e-4);
    rb.AddTorque({0, 0, 100});
    Step();
    EXPECT_NEAR(rb.AngularVelocity().z, 100 * engine::Time::FixedDeltaTime(), 1e-4);
    EXPECT_NEAR(rb.LastAppliedTorque().z, 100, 1e-3);
    Step();
    // The value describes the latest step alone: a step without torque reads zero, not the earlier
    // 100.
    EXPECT_EQ(rb.LastAppliedTorque().z, 0);
}

TEST_F(Bodies, ForceAtAPointAlsoTurnsTheBody) {
    auto& rb = Floating(6);
    // The torque is the offset crossed with the force: (1, 0, 0) x (0, 10, 0) = (0, 0, 10), hence
    // a positive turn about z on top of the plain upward push.
    rb.AddForceAtPosition({0, 10, 0}, rb.Object().Position() + Vec3{1, 0, 0});
    Step();
    EXPECT_GT(rb.AngularVelocity().z, 0) << "a push up on the +x side turns +x towards +y";
    EXPECT_GT(rb.Velocity().y, 0);
}

TEST_F(Bodies, InertiaOverrideChangesTheTurnRate) {
    auto& rb = Floating(6);
    // Replaces the value of 1 computed from the shape, so the same torque gives a quarter of the
    // spin.
    rb.SetInertiaTensor({4, 4, 4});
    rb.AddTorque({0, 0, 100});
    Step();
    EXPECT_NEAR(rb.AngularVelocity().z, 100 * engine::Time::FixedDeltaTime() / 4, 1e-4);
}

TEST_F(Bodies, PushesAreRecordedWhenAsked) {
    auto& rb = Floating();
    rb.SetRecordPushes(true);
    rb.AddTorque({0, 0, -3e6f});
    Step();
    // No step follows this push, yet two entries are expected: a push is recorded when it is
    // added, not when it is applied, and the step in between does not empty the list.
    rb.AddTorque({0, 0, -6e6f});
    ASSERT_EQ(rb.RecordedPushes().size(), 2u);
    EXPECT_TRUE(rb.RecordedPushes()[1].torque);
    EXPECT_FLOAT_EQ(rb.RecordedPushes()[1].value.z, -6e6f);
    EXPECT_GT(rb.RecordedPushes()[1].fixedTime, rb.RecordedPushes()[0].fixedTime);
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndReadZeroVelocity) {
    Ground();
    auto& rb = Body(Box("Body", {0, 5, 0}));
    // Lets the body pick up speed first, so that the zero read after the switch is a real change.
    Step(10);
    EXPECT_LT(rb.Velocity().y, 0);
    rb.SetKinematic(true);
    EXPECT_EQ(rb.Velocity(), Vec3{});
    const float y = rb.Object().Position().y;
    Step(10);
    EXPECT_FLOAT_EQ(rb.Object().Position().y, y) << "gravity does not move a kinematic body";
    rb.Object().SetPosition({3, 2, 0});
    Step();
    // Compared exactly: a kinematic body takes the pose set by code, with no solver or integration
    // error added.
    EXPECT_EQ(rb.Object().Position(), (Vec3{3, 2, 0}));
    // A velocity given to a kinematic body is dropped, so it still reads zero.
    rb.SetVelocity({5, 0, 0});
    EXPECT_EQ(rb.Velocity(), Vec3{});
}

TEST_F(Bodies, TurningDynamicStartsAtRest) {
    auto& rb = Body(Box("Body", {0, 50, 0}));
    Step(20);
    // Twenty steps of falling have built up speed, and the round trip through kinematic has to
    // discard it. Otherwise the body would go on from 40 at its old falling speed.
    rb.SetKinematic(true);
    rb.Object().SetPosition({0, 40, 0});
    rb.SetKinematic(false);
    EXPECT_EQ(rb.Velocity(), Vec3{});
    Step();
    EXPECT_NEAR(rb.Velocity().y, -9.81f * engine::Time::FixedDeltaTime(), 1e-3) << "one step of gravity from rest";
    // One step from rest moves it only about 9.81 * 0.02 * 0.02 = 0.004 with a 0.02 s step, well
    // inside the tolerance.
    EXPECT_NEAR(rb.Object().Position().y, 40, 0.01);
}

TEST_F(Bodies, DynamicBodiesMovedByCodeTeleportAndKeepTheirVelocity) {
    auto& rb = Floating();
    rb.SetVelocity({1, 0, 0});
    Step();
    rb.Object().SetPosition({0, 30, 0});
    Step();
    EXPECT_NEAR(rb.Object().Position().y, 30, 1e-4);
    // The teleport also put x back to 0, so only the travel of the last step remains: one dt at
    // speed 1, not two.
    EXPECT_NEAR(rb.Object().Position().x, engine::Time::FixedDeltaTime(), 1e-4);
    EXPECT_NEAR(rb.Velocity().x, 1, 1e-4);
}

TEST_F(Bodies, PosesAreWrittenBackAndMoveChildren) {
    auto& rb = Body(Box("Body", {0, 10, 0}));
    auto& child = rb.Object().CreateChild("Child");
    child.SetLocalPosition({0, 2, 0});
    Step(10);
    EXPECT_LT(rb.Object().Position().y, 10);
    // The child has no body of its own; it follows because the simulated pose is written to the
    // parent object.
    EXPECT_NEAR(child.Position().y, rb.Object().Position().y + 2, 1e-4);
}

// A body standing on a kinematic deck, both children of an object moved by code every frame (as an
// animator moves a platform): the rider keeps its place on the deck, neither sinking into it, lagging
// behind nor being thrown, whether a frame holds no physics step, one or two.
TEST_F(Bodies, ADynamicBodyUnderAMovingParentRidesWithIt) {
    struct Ride {
        const char* name;
        Vec3 velocity;
        // Frame length in seconds. It need not match the physics step, which is how a frame comes
        // to hold none, one or two steps.
        float frame;
    };
    const Ride rides[] = {
        {"across", {4, 0, 0}, 1.0f / 60},
        {"rising", {0, 3, 0}, 1.0f / 60},
        {"sinking", {0, -3, 0}, 1.0f / 60},
        {"diagonal, two steps a frame", {3, -2, 0}, 0.04f},
    };
    engine::Physics::SetGravity({0, -80, 0});
    for (const Ride& ride : rides) {
        SCOPED_TRACE(ride.name);
        engine::SceneObject& car = engine::CreateObject("Car");
        car.SetPosition({0, 20, 0});
        engine::SceneObject& deck = engine::CreateObject("Deck", &car);
        // The deck is 0.3 thick, so a centre at -0.15 puts its top level with the car's origin.
        // The rider is 2 tall and centred at 1, so its feet start exactly on the deck.
        deck.SetLocalPosition({0, -0.15f, 0});
        deck.AddComponent<engine::BoxCollider>(Vec3{6, 0.3f, 3});
        deck.AddComponent<engine::RigidBody>().SetKinematic(true);
        engine::SceneObject& rider = engine::CreateObject("Rider", &car);
        rider.SetLocalPosition({1, 1.0f, 0});
        rider.AddComponent<engine::BoxCollider>(Vec3{1, 2, 1});
        auto& body = rider.AddComponent<engine::RigidBody>();
        // The rider cannot tip over or drift sideways, which leaves its local position as a full
        // measure of how well it is carried.
        body.SetConstraints(engine::kFreezePositionZ | engine::kFreezeRotation);
        Step(25);
        // Taken after settling, so the small rest offset from the contact does not count as drift.
        const Vec3 seat = rider.LocalPosition();
        ASSERT_NEAR(seat.y, 1.0f, 0.05f) << "standing on the deck";

        float worst = 0;
        float fastest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            // The car moves before the frame advances, so the physics steps of that frame already
            // see the new parent pose.
            car.SetPosition(car.Position() + ride.velocity * ride.frame);
            world.AdvanceFrame(ride.frame);
            worst = std::max(worst, engine::Distance(rider.LocalPosition(), seat));
            fastest = std::max(fastest, body.Velocity().Length());
        }
        EXPECT_LT(worst, 0.05f) << "keeps its place on the deck";
        // The four rides move at 4, 3, 3 and about 3.6, all above 2. The rider's own velocity must
        // therefore leave out the motion it gets from its parent.
        EXPECT_LT(fastest, 2.0f) << "carried, not thrown";
        Step(25);
        EXPECT_LT(engine::Distance(rider.LocalPosition(), seat), 0.05f) << "and stays there once the car stops";
        engine::DestroyImmediate(car);
    }
}

TEST_F(Bodies, FrozenAxesHold) {
    auto& rb = Body(Box("Body", {0, 10, 0}));
    rb.SetConstraints(engine::kFreezePositionY | engine::kFreezeRotationX | engine::kFreezeRotationY);
    // The y part of 5 and gravity are both held back by the frozen axis, while x stays free: ten
    // steps at speed 1 cover 0.2 with a 0.02 s step.
    rb.SetVelocity({1, 5, 0});
    rb.AddTorque({100, 100, 100});
    Step(10);
    EXPECT_NEAR(rb.Object().Position().y, 10, 1e-4);
    EXPECT_GT(rb.Object().Position().x, 0.1f);
    EXPECT_EQ(rb.AngularVelocity().x, 0);
    EXPECT_EQ(rb.AngularVelocity().y, 0);
    EXPECT_GT(std::fabs(rb.AngularVelocity().z), 0);
}

TEST_F(Bodies, GravityIsAWorldSettingAndCanBeSwitchedOffPerBody) {
    engine::Physics::SetGravity({0, -80, 0});
    auto& falling = Body(Box("A", {0, 100, 0}));
    // Placed 5 away so that the two unit boxes never touch and gravity stays the one difference
    // between them.
    auto& floating = Body(Box("B", {5, 100, 0}));
    floating.SetUseGravity(false);
    Step();
    EXPECT_NEAR(falling.Velocity().y, -80 * engine::Time::FixedDeltaTime(), 1e-3);
    EXPECT_EQ(floating.Velocity().y, 0);
}

TEST_F(Bodies, SleepAndWake) {
    auto& rb = Body(Box("Body", {0, 10, 0}));
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    Step(5);
    // A sleeping body is skipped even by gravity, so its height does not change over five steps.
    EXPECT_FLOAT_EQ(rb.Object().Position().y, 10);
    rb.WakeUp();
    Step(5);
    EXPECT_LT(rb.Object().Position().y, 10);
}

TEST_F(Bodies, NoStepsWhileTimeIsStopped) {
    auto& rb = Body(Box("Body", {0, 10, 0}));
    engine::Time::SetTimeScale(0);
    Step(10);
    // Set back before the check because the scale is set on Time, not on this world, and could
    // otherwise outlast the test.
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(rb.Object().Position().y, 10);
}

TEST_F(Bodies, BadNumbersAreRefused) {
    auto& rb = Floating();
    rb.SetMass(0);
    EXPECT_FLOAT_EQ(rb.Mass(), 2);
    // The NaN force and the infinite velocity are both ignored. With no gravity on the body,
    // anything that got through would show as a velocity other than exact zero.
    rb.AddForce({std::nanf(""), 0, 0});
    rb.SetVelocity({INFINITY, 0, 0});
    Step();
    EXPECT_EQ(rb.Velocity(), Vec3{});
}

}  // namespace
}  // namespace physics_test
