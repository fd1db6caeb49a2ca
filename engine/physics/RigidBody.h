#pragma once
// A body moved by the simulation (dynamic) or by its transform (kinematic). Its colliders are the
// colliders on its object and on children that have no nearer rigid body.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

// Per-axis freezes, in world axes.
enum RigidBodyConstraints : unsigned {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// One force or torque as it acted on a step, for tests and diagnostics.
struct AppliedPush {
    double fixedTime = 0;  // the world's fixed time when the step began
    bool torque = false;
    ForceMode mode = ForceMode::Force;
    Vec3 value;
};

class RigidBody final : public Component {
public:
    RigidBody() = default;
    RigidBody(const RigidBody&) = default;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    bool IsDynamic() const { return !_isKinematic; }
    // A body made dynamic starts at rest.
    void SetKinematic(bool kinematic);
    unsigned Constraints() const { return _constraints; }
    void SetConstraints(unsigned constraints);
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // Kinematic bodies read zero.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vec3 velocity);

    // Added forces act on the next step only.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Mass properties come from the colliders (uniform density) unless content sets them.
    Vec3 InertiaTensor() const;  // diagonal, in the principal frame
    void SetInertiaTensor(Vec3 diagonal);
    void ResetInertiaTensor();
    Vec3 CenterOfMass() const;  // local to the body's object
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    // The sums of forces and torques (in force mode terms) that acted on the last step.
    Vec3 LastAppliedForce() const { return _lastForce; }
    Vec3 LastAppliedTorque() const { return _lastTorque; }
    // When on, every push is kept with the step it acted on.
    void SetRecordPushes(bool record) { _recordPushes = record; }
    const std::vector<AppliedPush>& RecordedPushes() const { return _recorded; }
    void ClearRecordedPushes() { _recorded.clear(); }

    void OnEnable() override;
    void OnDisable() override;

    // Used by the physics world.
    detail::PhysicsHandle& Handle() { return _handle; }
    const detail::PhysicsHandle& Handle() const { return _handle; }
    struct Pending {
        Vec3 force, acceleration, impulse, velocityChange;
        Vec3 torque, angularAcceleration, angularImpulse, angularVelocityChange;
        bool any = false;
    };
    Pending& PendingPushes() { return _pending; }
    void RecordStep(Vec3 force, Vec3 torque) {
        _lastForce = force;
        _lastTorque = torque;
    }
    const std::optional<Vec3>& InertiaOverride() const { return _inertiaOverride; }
    const std::optional<Vec3>& CenterOfMassOverride() const { return _centerOfMassOverride; }
    Vec3 StoredVelocity() const { return _velocity; }
    Vec3 StoredAngularVelocity() const { return _angularVelocity; }

private:
    void Push(bool torque, Vec3 value, ForceMode mode);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    unsigned _constraints = kFreezeNone;
    float _maxAngularVelocity = 7;
    Vec3 _velocity{};         // kept while the body is out of the physics world
    Vec3 _angularVelocity{};
    std::optional<Vec3> _inertiaOverride;
    std::optional<Vec3> _centerOfMassOverride;
    Pending _pending{};
    Vec3 _lastForce{};
    Vec3 _lastTorque{};
    bool _recordPushes = false;
    std::vector<AppliedPush> _recorded;
    detail::PhysicsHandle _handle;
};

}  // namespace engine
