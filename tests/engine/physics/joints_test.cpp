/*
 * Checks joints that hold a tall blade by its foot, either to a kinematic anchor or to a fixed
 * point in the world. The blade starts one degree off upright, so strong gravity topples it, and
 * the joint has to keep the foot in place while the allowed rotation goes on. Linear axes must be
 * locked for the foot to hold, and angular axes stay free unless a test locks them. Angles are
 * read as 0 to 360 about z, so falling towards +x runs from 359 downwards.
 */
#include <cmath>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::JointMotion;
using engine::Vec3;

struct Joints : PhysicsScene {
    void SetUp() override { engine::Physics::SetGravity({0, -80, 0}); }

    // A long blade standing on its foot at the origin of its object, leaning slightly towards +x.
    engine::RigidBody& Blade(float length, Vec3 foot = {0, 0, 0}) {
        auto& o = engine::CreateObject("Blade");
        o.SetPosition(foot);
        o.SetEulerAngles({0, 0, 359});
        auto& box = o.AddComponent<engine::BoxCollider>(Vec3{1, length, 1});
        // Lifts the box by half its length so that the object's origin is at the blade's foot. The
        // object's position can then be compared directly with the joint's place.
        box.SetCenter({0, length / 2, 0});
        return Body(o, 10);
    }

    // Has no collider, so it can stand in the same place as the blade's foot without pushing it.
    engine::RigidBody& Anchor(Vec3 at) {
        auto& o = engine::CreateObject("Anchor");
        o.SetPosition(at);
        auto& rb = Body(o);
        rb.SetKinematic(true);
        return rb;
    }

    // Pins the joint's point in place but leaves rotation alone, which makes the joint act like a
    // ball joint.
    static void LockLinear(engine::ConfigurableJoint& j) {
        j.SetXMotion(JointMotion::Locked);
        j.SetYMotion(JointMotion::Locked);
        j.SetZMotion(JointMotion::Locked);
    }
};

TEST_F(Joints, PendulumBladeFallsForwardInTheXYPlane) {
    auto& blade = Blade(20);
    blade.SetConstraints(engine::kFreezeRotationX | engine::kFreezeRotationY);
    auto& joint = blade.Object().AddComponent<engine::ConfigurableJoint>();
    joint.SetAxis({0, 0, 1});
    joint.SetConnectedBody(&Anchor({0, 0, 0}));
    LockLinear(joint);

    float previous = ZAngle(blade.Object());
    EXPECT_NEAR(previous, 359, 1e-3);
    bool monotonic = true;
    // Stops just short of lying flat, which is 270. The step limit ends the loop if the blade
    // hangs, and the check below 276 then fails.
    for (int i = 0; i < 200 && ZAngle(blade.Object()) > 275; ++i) {
        Step();
        const float z = ZAngle(blade.Object());
        if (z > previous + 1e-3f) monotonic = false;
        previous = z;
        const Vec3 foot = blade.Object().Position();
        ASSERT_NEAR(foot.Length(), 0, 0.1) << "the foot stays on the joint";
        const Vec3 tip = blade.Object().TransformPoint({0, 20, 0});
        ASSERT_NEAR(tip.z, 0, 1e-3) << "stays in the x-y plane";
        // The tip starts about 20 * sin(1°) = 0.35 towards +x and must not swing back over the
        // foot.
        ASSERT_GE(tip.x, -1e-3);
    }
    EXPECT_TRUE(monotonic) << "the angle only goes down";
    EXPECT_LT(ZAngle(blade.Object()), 276);
    EXPECT_GT(ZAngle(blade.Object()), 265);
}

TEST_F(Joints, WorldJointWithoutConnectedBody) {
    auto& blade = Blade(10, {3, 5, 0});
    auto& joint = blade.Object().AddComponent<engine::ConfigurableJoint>();
    // With no connected body set, the foot is held to the point in the world where it stands.
    LockLinear(joint);
    Step(60);
    EXPECT_NEAR(Distance(blade.Object().Position(), Vec3{3, 5, 0}), 0, 0.05);
    EXPECT_LT(ZAngle(blade.Object()), 350) << "it turned about its foot";
}

TEST_F(Joints, JointRemovedMidFallLetsTheBodyFallFreely) {
    auto& blade = Blade(10, {0, 50, 0});
    auto& joint = blade.Object().AddComponent<engine::ConfigurableJoint>();
    LockLinear(joint);
    Step(20);
    EXPECT_NEAR(blade.Object().Position().y, 50, 0.05);
    engine::DestroyImmediate(joint);
    Step(20);
    // Twenty free steps at gravity 80 drop it by more than 6 with a 0.02 s step, so a joint that
    // still held would be plain to see.
    EXPECT_LT(blade.Object().Position().y, 45);
    // Added again mid-fall, it holds the body where it is now.
    auto& again = blade.Object().AddComponent<engine::ConfigurableJoint>();
    LockLinear(again);
    const Vec3 at = blade.Object().Position();
    // Clears the speed of the fall, so the new joint starts from rest and does not have to stop a
    // fast body.
    blade.SetVelocity({});
    Step(20);
    EXPECT_NEAR(Distance(blade.Object().Position(), at), 0, 0.05);
}

TEST_F(Joints, AnchorsAreTakenWhereBodiesWereMovedThisFrame) {
    auto& anchor = Anchor({0, 0, 0});
    auto& blade = Blade(10, {0, 0, 0});
    blade.SetKinematic(true);
    // Gives the physics side the old poses. A joint built from those after the move would have its
    // anchor about 20.6 from the new foot.
    Step();
    // Rehinge at a new place in one go, as a game does between two steps.
    blade.Object().SetPosition({20, 5, 0});
    anchor.Object().SetPosition({20, 5, 0});
    auto& joint = blade.Object().AddComponent<engine::ConfigurableJoint>();
    joint.SetConnectedBody(&anchor);
    LockLinear(joint);
    // Released only once the joint is complete, so the blade is never free without its hold.
    blade.SetKinematic(false);
    Step();
    // If the jump were read as motion, about 20.6 in one step, the joint would pass that speed on
    // and fling the blade.
    EXPECT_NEAR(Distance(blade.Object().Position(), Vec3{20, 5, 0}), 0, 1e-3) << "a moved kinematic anchor has no speed";
    Step(60);
    EXPECT_NEAR(Distance(blade.Object().Position(), Vec3{20, 5, 0}), 0, 0.1);
    EXPECT_LT(ZAngle(blade.Object()), 355) << "falls about the new foot";
}

TEST_F(Joints, LockedAngularAxesHoldTheRotation) {
    auto& blade = Blade(10, {0, 50, 0});
    auto& joint = blade.Object().AddComponent<engine::ConfigurableJoint>();
    LockLinear(joint);
    // With all six axes locked the blade can no longer topple, so its one degree of lean has to
    // stay as it is.
    joint.SetAngularXMotion(JointMotion::Locked);
    joint.SetAngularYMotion(JointMotion::Locked);
    joint.SetAngularZMotion(JointMotion::Locked);
    Step(60);
    EXPECT_NEAR(ZAngle(blade.Object()), 359, 0.5);
}

TEST_F(Joints, HingeTurnsOnlyAboutItsAxisAndKeepsItsLimits) {
    auto& blade = Blade(10, {0, 50, 0});
    auto& hinge = blade.Object().AddComponent<engine::HingeJoint>();
    hinge.SetAxis({0, 0, 1});
    hinge.SetLimits(-30, 30);
    hinge.SetUseLimits(true);
    blade.AddTorque({0, 5000, 0});  // about y: the hinge refuses it
    Step(120);
    const Vec3 e = blade.Object().EulerAngles();
    // Brings the angle into -180 to 180, so a value just under a full turn counts as near zero:
    // 359.9 + 180 = 539.9, modulo 360 is 179.9, less 180 is -0.1.
    EXPECT_NEAR(std::fmod(e.x + 180, 360) - 180, 0, 0.5);
    EXPECT_NEAR(std::fmod(e.y + 180, 360) - 180, 0, 0.5);
    // The blade falls towards lower angles until the limit of -30 stops it. Counted from upright
    // that is 330 and from the starting lean 329, both within the tolerance.
    EXPECT_NEAR(e.z, 330, 2) << "rests on its limit";
    EXPECT_NEAR(blade.Object().Position().y, 50, 0.05);
}

}  // namespace
}  // namespace physics_test
