#pragma once
// The one physics world of a running engine world, over Bullet. Add it once with
// world.AddSubsystem(std::make_unique<PhysicsWorld>()); every loaded scene shares it.
// Each fixed step: transforms moved by code are synced in, Bullet steps once, dynamic poses are
// written back to their transforms, and contact callbacks are delivered.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class btRigidBody;

namespace engine {

class Collider;
class Joint;
class RigidBody;

namespace detail {
struct PhysicsState;
}

class PhysicsWorld final : public Subsystem {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The current engine world's physics world; null (with one warning per world) when none is installed.
    static PhysicsWorld* Current();

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // Queries. A negative or infinite max distance means unlimited. Colliders that contain the
    // query's origin are never reported.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, std::uint32_t layerMask);
    // Hits sorted by distance, into a caller's vector (cleared first).
    void RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                    std::uint32_t layerMask);
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                    std::uint32_t layerMask);
    void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, std::uint32_t layerMask);

    // Brings transforms moved by code into the simulation; queries and steps do it themselves.
    void SyncTransforms();

    void OnFixedStep(float dt) override;

    // Registration by the components.
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void BodySettingsChanged(RigidBody& body);
    void KinematicChanged(RigidBody& body);
    void MassPropertiesChanged(RigidBody& body);
    void SetVelocities(RigidBody& body, const Vec3* linear, const Vec3* angular);
    Vec3 Velocity(const RigidBody& body) const;
    Vec3 AngularVelocity(const RigidBody& body) const;
    void Sleep(RigidBody& body, bool sleep);
    bool IsSleeping(const RigidBody& body) const;
    Vec3 InertiaTensor(const RigidBody& body);
    Vec3 CenterOfMass(const RigidBody& body);
    void Wake(RigidBody& body);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ColliderChanged(Collider& collider);

    void Add(Joint& joint);
    void Remove(Joint& joint);
    void JointChanged(Joint& joint);

    detail::PhysicsState& State() { return *_state; }

private:
    std::unique_ptr<detail::PhysicsState> _state;
};

}  // namespace engine
