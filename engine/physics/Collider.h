#pragma once
// Base of every collider. A collider joins the nearest rigid body among its object and its
// parents; without one it is static and moving it by code teleports it.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionShape;

namespace engine {

class RigidBody;
class PhysicsWorld;

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override = default;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(PhysicsMaterial material);

    // The rigid body this collider moves with, null while static or not in the physics world.
    RigidBody* AttachedRigidBody() const;
    // Whether the collider takes part in the physics world now (enabled, on an active object).
    bool InPhysicsWorld() const { return _handle.entry != nullptr; }

    // Whether a world-space point lies inside the collider's volume (its current scale included).
    bool ContainsPoint(Vec3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    // Used by the physics world: the shape at the given scale (sizes clamped away from zero),
    // its volume, and containment of a point given in the collider's unscaled local frame.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
    virtual float Volume(Vec3 scale) const = 0;
    virtual bool ContainsLocalPoint(Vec3 point, Vec3 scale) const = 0;

    detail::PhysicsHandle& Handle() { return _handle; }
    const detail::PhysicsHandle& Handle() const { return _handle; }

protected:
    // Subclasses call this when a size changes, so the shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    Vec3 _center{};
    bool _isTrigger = false;
    PhysicsMaterial _material{};
    detail::PhysicsHandle _handle;
};

// Sizes handed to the physics library never reach zero.
constexpr float kMinimumColliderExtent = 0.005f;
Vec3 ClampedScale(Vec3 scale);

}  // namespace engine
