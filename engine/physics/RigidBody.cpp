/*
 * Keeps a body's settings and passes changes on to the physics world. Setters check their input,
 * store it on the component and, while _handle.entry is set, notify PhysicsWorld::Current(); mass,
 * velocity and inertia setters log an error for bad values. Velocity and mass property getters
 * prefer the world's live value and fall back to the stored one. Forces take another path: Push()
 * adds them to _pending, which the physics world reaches through PendingPushes(). OnEnable() and
 * OnDisable() join and leave the world, and the last velocities are saved on the way out.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void RigidBody::SetMass(float mass) {
    // Written as !(mass > 0) so that NaN fails too; infinity passes that comparison and needs its
    // own test.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error(Cat("Rigid body on ", Object().Name(), ": mass must be positive, not ", mass));
        return;
    }
    if (_mass == mass) return;
    _mass = mass;
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->MassPropertiesChanged(*this);
    }
}

void RigidBody::SetDrag(float drag) { _drag = std::max(drag, 0.0f); }
void RigidBody::SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); }
void RigidBody::SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = std::max(radiansPerSecond, 0.0f); }

void RigidBody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->BodySettingsChanged(*this);
    }
}

void RigidBody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    // Both stored velocities are cleared before the world is told, so StoredVelocity() and
    // StoredAngularVelocity() already read zero inside KinematicChanged().
    _velocity = {};
    _angularVelocity = {};
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->KinematicChanged(*this);
    }
}

void RigidBody::SetConstraints(unsigned constraints) {
    // The mask drops bits that name no freeze: 129 (bits 0 and 7) becomes 0, while 255 becomes
    // 126, which is kFreezeAll.
    _constraints = constraints & kFreezeAll;
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->BodySettingsChanged(*this);
    }
}

Vec3 RigidBody::Velocity() const {
    // The kinematic test comes first, so neither the world nor a stored value can give such a body
    // a velocity.
    if (_isKinematic) return {};
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) return p->Velocity(*this);
    }
    return _velocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!Finite(velocity)) {
        Log::Error(Cat("Rigid body on ", Object().Name(), ": velocity must be finite"));
        return;
    }
    if (_isKinematic) return;
    // The stored copy is what Velocity() returns while the body is unregistered; a registered body
    // needs the world call as well.
    _velocity = velocity;
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->SetVelocities(*this, &velocity, nullptr);
    }
}

Vec3 RigidBody::AngularVelocity() const {
    if (_isKinematic) return {};
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) return p->AngularVelocity(*this);
    }
    return _angularVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!Finite(velocity)) {
        Log::Error(Cat("Rigid body on ", Object().Name(), ": angular velocity must be finite"));
        return;
    }
    if (_isKinematic) return;
    _angularVelocity = velocity;
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->SetVelocities(*this, nullptr, &velocity);
    }
}

// Each mode has its own sum, one set for forces and one for torques, because the modes differ in
// units and cannot be added together. Two Force pushes of (1,0,0) and (2,0,0) leave force at
// (3,0,0) and impulse untouched. Registration is not checked, so pushes also gather on a body
// outside the world.
void RigidBody::Push(bool torque, Vec3 value, ForceMode mode) {
    if (!Finite(value)) {
        Log::Error(Cat("Rigid body on ", Object().Name(), ": a force or torque must be finite"));
        return;
    }
    if (_isKinematic) return;
    Pending& p = _pending;
    switch (mode) {
        case ForceMode::Force: (torque ? p.torque : p.force) += value; break;
        case ForceMode::Acceleration: (torque ? p.angularAcceleration : p.acceleration) += value; break;
        case ForceMode::Impulse: (torque ? p.angularImpulse : p.impulse) += value; break;
        case ForceMode::VelocityChange: (torque ? p.angularVelocityChange : p.velocityChange) += value; break;
    }
    p.any = true;
    // The log takes the individual pushes rather than the sums, and it grows until
    // ClearRecordedPushes() is called.
    if (_recordPushes) {
        const World* world = World::Current();
        _recorded.push_back(AppliedPush{world ? world->Clock().fixedTime : 0.0, torque, mode, value});
    }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) { Push(false, force, mode); }
void RigidBody::AddTorque(Vec3 torque, ForceMode mode) { Push(true, torque, mode); }

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    Push(false, force, mode);
    // The torque is the lever arm crossed with the force. A force of (10,0,0) applied one unit
    // above the centre of mass, at offset (0,1,0), adds a torque of (0,0,-10). With recording on,
    // one call therefore leaves two entries.
    Push(true, Cross(worldPosition - WorldCenterOfMass(), force), mode);
}

// Pending sums are in world axes, so local vectors are rotated before they are added.
void RigidBody::AddRelativeForce(Vec3 localForce, ForceMode mode) { Push(false, Object().TransformDirection(localForce), mode); }
void RigidBody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    Push(true, Object().TransformDirection(localTorque), mode);
}

void RigidBody::Sleep() {
    if (!_handle.entry) return;
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->Sleep(*this, true);
}

void RigidBody::WakeUp() {
    if (!_handle.entry) return;
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->Sleep(*this, false);
}

bool RigidBody::IsSleeping() const {
    if (!_handle.entry) return false;
    const PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->IsSleeping(*this);
}

Vec3 RigidBody::InertiaTensor() const {
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) return p->InertiaTensor(*this);
    }
    // Outside the world with no override set, zero means that no value is known yet.
    return _inertiaOverride.value_or(Vec3{});
}

void RigidBody::SetInertiaTensor(Vec3 diagonal) {
    // Finite() is needed beside the sign tests, since NaN <= 0 is false and would slip through.
    if (!Finite(diagonal) || diagonal.x <= 0 || diagonal.y <= 0 || diagonal.z <= 0) {
        Log::Error(Cat("Rigid body on ", Object().Name(), ": inertia tensor entries must be positive"));
        return;
    }
    _inertiaOverride = diagonal;
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->MassPropertiesChanged(*this);
    }
}

void RigidBody::ResetInertiaTensor() {
    _inertiaOverride.reset();
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->MassPropertiesChanged(*this);
    }
}

Vec3 RigidBody::CenterOfMass() const {
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) return p->CenterOfMass(*this);
    }
    return _centerOfMassOverride.value_or(Vec3{});
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    if (!Finite(local)) return;
    _centerOfMassOverride = local;
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->MassPropertiesChanged(*this);
    }
}

void RigidBody::ResetCenterOfMass() {
    _centerOfMassOverride.reset();
    if (_handle.entry) {
        if (PhysicsWorld* p = PhysicsWorld::Current()) p->MassPropertiesChanged(*this);
    }
}

Vec3 RigidBody::WorldCenterOfMass() const {
    const SceneObject& o = Object();
    // The offset is rotated and then translated, without the object's scale: at position (0,2,0)
    // with no rotation, a centre of (0,0.5,0) gives (0,2.5,0).
    return o.Position() + o.Rotation() * CenterOfMass();
}

void RigidBody::OnEnable() {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->Add(*this);
}

void RigidBody::OnDisable() {
    if (!_handle.entry) return;
    if (PhysicsWorld* p = PhysicsWorld::Current()) {
        // The velocities must be read before Remove(), while the body is still registered and the
        // world can answer for it.
        _velocity = p->Velocity(*this);
        _angularVelocity = p->AngularVelocity(*this);
        p->Remove(*this);
    }
}

}  // namespace engine
