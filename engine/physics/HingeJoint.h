#pragma once
// A joint that only turns about its axis through the anchor, optionally within limits.
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint final : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;

    bool UseLimits() const { return _useLimits; }
    // Degrees, measured from the pose the joint was created in.
    float MinLimit() const { return _min; }
    float MaxLimit() const { return _max; }
    void SetLimits(float minDegrees, float maxDegrees);
    void SetUseLimits(bool use);

    std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b,
                                                       const Frames& frames) const override;

private:
    bool _useLimits = false;
    float _min = 0;
    float _max = 0;
};

}  // namespace engine
