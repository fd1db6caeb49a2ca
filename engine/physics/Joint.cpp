/*
 * Holds the settings common to all joints and tells the physics world when they change. OnEnable
 * adds the joint, OnDisable removes it, and in between the setters go through Changed.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void Joint::SetConnectedBody(RigidBody* body) {
    if (_connectedBody.Get() == body) return;
    _connectedBody = body;
    Changed();
}

void Joint::SetAnchor(Vec3 anchor) {
    _anchor = anchor;
    Changed();
}

void Joint::SetAxis(Vec3 axis) {
    if (axis.SqrLength() < 1e-12f) return;
    _axis = axis;
    Changed();
}

void Joint::SetConnectedAnchor(Vec3 anchor) {
    _connectedAnchor = anchor;
    _connectedAnchorSet = true;
    // Must be cleared before Changed runs, or Changed would drop the flag set just above and the
    // given anchor would count as unknown.
    _autoConnectedAnchor = false;
    Changed();
}

Quat Joint::AxisBasis() const { return Quat::FromTo(Vec3::Right(), _axis.Normalized()); }

void Joint::Changed() {
    // An automatic anchor is derived from the other settings, so any change makes the stored one
    // stale, even while the joint is outside the world.
    if (_autoConnectedAnchor) _connectedAnchorSet = false;
    if (_handle.id == 0) return;
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->JointChanged(*this);
}

void Joint::OnEnable() {
    if (_autoConnectedAnchor) _connectedAnchorSet = false;
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->Add(*this);
}

void Joint::OnDisable() {
    if (_handle.id == 0) return;
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->Remove(*this);
}

}  // namespace engine
