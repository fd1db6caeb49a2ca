/*
 * Builds a Bullet hinge from the joint's two frames, and reports each change of limits through
 * Changed so that the constraint can follow.
 */
#include "engine/physics/HingeJoint.h"


#include "engine/physics/BulletMath.h"

namespace engine {
namespace {
constexpr float kRadians = kDeg2Rad;
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    _min = minDegrees;
    _max = maxDegrees;
    Changed();
}

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
    Changed();
}

std::unique_ptr<btTypedConstraint> HingeJoint::BuildConstraint(btRigidBody& a, btRigidBody* b,
                                                               const Frames& f) const {
    // The joint's frames have x along the axis; Bullet hinges about the frame's z.
    const Quat zToX = Quat::FromTo(Vec3::Forward(), Vec3::Right());
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    // Both frames get the same extra turn on the right, which moves their z onto the joint axis
    // without changing how they are aligned with each other.
    auto c = std::make_unique<btHingeConstraint>(a, other, detail::ToBt(f.positionA, f.rotationA * zToX),
                                                 detail::ToBt(f.positionB, f.rotationB * zToX), false);
    if (_useLimits) {
        c->setLimit(_min * kRadians, _max * kRadians);
    } else {
        // A lower limit above the upper one leaves the hinge free to turn, so the stored limits
        // survive while unused.
        c->setLimit(1, -1);
    }
    return c;
}

}  // namespace engine
