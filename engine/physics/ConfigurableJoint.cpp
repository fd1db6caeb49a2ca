/*
 * Turns per-axis motions and limits into a Bullet six-degree-of-freedom constraint. Setters store
 * their value and call Changed, so the physics world hears of each edit; BuildConstraint then
 * reads all the settings at once, and AxisBasis supplies the orientation of the joint's axes.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kRadians = kDeg2Rad;

// Bullet reads a lower limit above the upper one as a free axis.
void Limits(JointMotion m, float lo, float hi, float& lower, float& upper) {
    switch (m) {
        case JointMotion::Locked: lower = upper = 0; return;
        case JointMotion::Limited: lower = lo; upper = hi; return;
        case JointMotion::Free: lower = 1; upper = -1; return;
    }
}

}  // namespace

void ConfigurableJoint::SetSecondaryAxis(Vec3 axis) {
    // An axis shorter than about 1e-6 has no usable direction, so the previous one is kept.
    if (axis.SqrLength() < 1e-12f) return;
    _secondaryAxis = axis;
    Changed();
}

void ConfigurableJoint::SetLinear(int axis, JointMotion m) {
    _linear[axis] = m;
    Changed();
}

void ConfigurableJoint::SetAngular(int axis, JointMotion m) {
    _angular[axis] = m;
    Changed();
}

void ConfigurableJoint::SetLinearLimit(float distance) {
    // The sign is dropped because BuildConstraint uses the value as a range from minus to plus; a
    // negative distance would swap the bounds and free the axis.
    _linearLimit = std::fabs(distance);
    Changed();
}

void ConfigurableJoint::SetAngularXLimits(float low, float high) {
    _lowAngularX = low;
    _highAngularX = high;
    Changed();
}

void ConfigurableJoint::SetAngularYLimit(float degrees) {
    _angularY = std::fabs(degrees);
    Changed();
}

void ConfigurableJoint::SetAngularZLimit(float degrees) {
    _angularZ = std::fabs(degrees);
    Changed();
}

Quat ConfigurableJoint::AxisBasis() const {
    const btVector3 x = detail::ToBt(Axis()).normalized();
    btVector3 y = detail::ToBt(_secondaryAxis);
    // Removes the part of the secondary axis that lies along x, leaving y perpendicular. With x
    // (1, 0, 0) and secondary (1, 1, 0), y becomes (0, 1, 0) and z (0, 0, 1).
    y = (y - x * x.dot(y));
    if (y.length2() < 1e-10f) {  // secondary along the axis: any perpendicular will do
        // Picks a world axis that is not nearly parallel to x, so the projection below leaves a
        // vector long enough to normalize.
        const btVector3 pick = std::fabs(x.x()) < 0.9f ? btVector3(1, 0, 0) : btVector3(0, 1, 0);
        y = pick - x * x.dot(pick);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // The constructor takes its values row by row, so this order puts x, y and z in the columns.
    const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    btQuaternion q;
    basis.getRotation(q);
    return detail::FromBt(q);
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::BuildConstraint(btRigidBody& a, btRigidBody* b,
                                                                      const Frames& f) const {
    // Without a connected body, Bullet's shared fixed body stands for the world, and frame B is
    // then in world space.
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, other, detail::ToBt(f.positionA, f.rotationA),
                                                              detail::ToBt(f.positionB, f.rotationB));
    btVector3 lower, upper;
    for (int i = 0; i < 3; ++i) {
        float lo = 0, hi = 0;
        Limits(_linear[i], -_linearLimit, _linearLimit, lo, hi);
        lower[i] = lo;
        upper[i] = hi;
    }
    c->setLinearLowerLimit(lower);
    c->setLinearUpperLimit(upper);
    // Bullet wants radians: a y limit of 30 degrees becomes about -0.524 to 0.524. Only x has
    // separate low and high values.
    const float angularLo[3] = {_lowAngularX * kRadians, -_angularY * kRadians, -_angularZ * kRadians};
    const float angularHi[3] = {_highAngularX * kRadians, _angularY * kRadians, _angularZ * kRadians};
    for (int i = 0; i < 3; ++i) {
        float lo = 0, hi = 0;
        Limits(_angular[i], angularLo[i], angularHi[i], lo, hi);
        lower[i] = lo;
        upper[i] = hi;
    }
    c->setAngularLowerLimit(lower);
    c->setAngularUpperLimit(upper);
    return c;
}

}  // namespace engine
