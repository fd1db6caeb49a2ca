#pragma once
// Base of the joints: ties the rigid body on the joint's object to a connected body, or to the
// world when there is none. Joints can be added and removed at any time, also while bodies move.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandle.h"

class btTypedConstraint;
class btRigidBody;

namespace engine {

class RigidBody;

class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint&) = default;

    RigidBody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(RigidBody* body);
    // Local to the joint's object.
    Vec3 Anchor() const { return _anchor; }
    void SetAnchor(Vec3 anchor);
    Vec3 Axis() const { return _axis; }
    void SetAxis(Vec3 axis);
    // Local to the connected body (world space without one). Taken from where the anchor is
    // when the joint first joins the world, unless set.
    Vec3 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vec3 anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic) { _autoConnectedAnchor = automatic; }

    bool InPhysicsWorld() const { return _handle.id != 0; }

    void OnEnable() override;
    void OnDisable() override;

    // Used by the physics world: the constraint between the two Bullet bodies, with frames given
    // in each body's own Bullet frame (b is null for the world).
    struct Frames {
        Vec3 positionA;
        Quat rotationA;
        Vec3 positionB;
        Quat rotationB;
    };
    virtual std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b,
                                                               const Frames& frames) const = 0;
    // Basis of the joint's axes in the joint object's frame: x along the axis.
    virtual Quat AxisBasis() const;
    void StoreConnectedAnchor(Vec3 anchor) { _connectedAnchor = anchor; _connectedAnchorSet = true; }
    bool ConnectedAnchorKnown() const { return _connectedAnchorSet || !_autoConnectedAnchor; }
    detail::PhysicsHandle& Handle() { return _handle; }

protected:
    void Changed();

private:
    Ref<RigidBody> _connectedBody;
    Vec3 _anchor{};
    Vec3 _axis{1, 0, 0};
    Vec3 _connectedAnchor{};
    bool _autoConnectedAnchor = true;
    bool _connectedAnchorSet = false;
    detail::PhysicsHandle _handle;
};

}  // namespace engine
