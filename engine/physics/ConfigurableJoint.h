#pragma once
// A joint with each of its six axes locked, limited or free. Axes are the joint's frame:
// x along Axis(), y along SecondaryAxis(), z their cross product.
#include "engine/physics/Joint.h"

namespace engine {

enum class JointMotion { Locked, Limited, Free };

class ConfigurableJoint final : public Joint {
public:
    ConfigurableJoint() = default;
    ConfigurableJoint(const ConfigurableJoint&) = default;

    Vec3 SecondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(Vec3 axis);

    JointMotion XMotion() const { return _linear[0]; }
    JointMotion YMotion() const { return _linear[1]; }
    JointMotion ZMotion() const { return _linear[2]; }
    void SetXMotion(JointMotion m) { SetLinear(0, m); }
    void SetYMotion(JointMotion m) { SetLinear(1, m); }
    void SetZMotion(JointMotion m) { SetLinear(2, m); }
    JointMotion AngularXMotion() const { return _angular[0]; }
    JointMotion AngularYMotion() const { return _angular[1]; }
    JointMotion AngularZMotion() const { return _angular[2]; }
    void SetAngularXMotion(JointMotion m) { SetAngular(0, m); }
    void SetAngularYMotion(JointMotion m) { SetAngular(1, m); }
    void SetAngularZMotion(JointMotion m) { SetAngular(2, m); }

    // Distance from the anchor allowed on limited linear axes.
    float LinearLimit() const { return _linearLimit; }
    void SetLinearLimit(float distance);
    // Degrees. x has a low and a high limit; y and z are symmetric.
    float LowAngularXLimit() const { return _lowAngularX; }
    float HighAngularXLimit() const { return _highAngularX; }
    void SetAngularXLimits(float low, float high);
    float AngularYLimit() const { return _angularY; }
    void SetAngularYLimit(float degrees);
    float AngularZLimit() const { return _angularZ; }
    void SetAngularZLimit(float degrees);

    std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b,
                                                       const Frames& frames) const override;
    Quat AxisBasis() const override;

private:
    void SetLinear(int axis, JointMotion m);
    void SetAngular(int axis, JointMotion m);

    Vec3 _secondaryAxis{0, 1, 0};
    JointMotion _linear[3] = {JointMotion::Free, JointMotion::Free, JointMotion::Free};
    JointMotion _angular[3] = {JointMotion::Free, JointMotion::Free, JointMotion::Free};
    float _linearLimit = 0;
    float _lowAngularX = 0;
    float _highAngularX = 0;
    float _angularY = 0;
    float _angularZ = 0;
};

}  // namespace engine
