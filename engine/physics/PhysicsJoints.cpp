// Joints inside the simulation: a Bullet constraint per joint, rebuilt when either body's
// Bullet frame changes, keeping the anchors where they were first taken.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace detail {

void PhysicsState::DropConstraint(JointEntry& j) {
    if (!j.constraint) return;
    // The Bullet world holds a plain pointer to the constraint, so it is taken out before the
    // constraint is freed.
    world->removeConstraint(j.constraint.get());
    j.constraint.reset();
}

void PhysicsState::MarkJointsOf(const Entry& e) {
    for (auto& j : joints) {
        if (j->a == &e || j->b == &e) j->dirty = true;
    }
}

// Expects SyncJoints to have set both entries, with their shapes up to date. Anything built before
// is dropped first, so a rebuild never leaves two constraints.
void PhysicsState::BuildJoint(JointEntry& j) {
    DropConstraint(j);
    j.dirty = false;
    Joint& joint = *j.joint;
    if (!j.a) return;
    const SceneObject& ao = joint.Object();
    const Vec3 anchor = ao.TransformPoint(joint.Anchor());
    const Quat axes = (ao.Rotation() * joint.AxisBasis()).Normalized();
    const RigidBody* connected = j.b ? j.b->body.Get() : nullptr;
    // The reference frame is taken once and reused by later rebuilds. Taking it each time would
    // turn any drift between the bodies into the new rest pose.
    if (!j.framed) {
        if (!joint.ConnectedAnchorKnown()) {
            joint.StoreConnectedAnchor(connected ? connected->Object().InverseTransformPoint(anchor) : anchor);
        }
        // Stored relative to the connected body: with that body at 90 degrees and the joint axes
        // at 120 about the same axis, 30 is kept, and after the body turns to 100 its frame is
        // rebuilt at 130.
        j.connectedRotation = connected ? connected->Object().Rotation().Inverse() * axes : axes;
        j.framed = true;
    }
    btRigidBody& rbA = *j.a->Rigid();
    Joint::Frames frames;
    // Bullet measures constraint frames from the centre of mass, not from the object's origin.
    const btTransform inA = rbA.getCenterOfMassTransform().inverse() * ToBt(anchor, axes);
    frames.positionA = FromBt(inA.getOrigin());
    frames.rotationA = FromBt(inA.getRotation());
    btRigidBody* rbB = nullptr;
    if (connected) {
        rbB = j.b->Rigid();
        const SceneObject& bo = connected->Object();
        const btTransform connectedPose = ToBt(bo.TransformPoint(joint.ConnectedAnchor()), bo.Rotation() * j.connectedRotation);
        const btTransform inB = rbB->getCenterOfMassTransform().inverse() * connectedPose;
        frames.positionB = FromBt(inB.getOrigin());
        frames.rotationB = FromBt(inB.getRotation());
    } else {
        // Without a connected body the joint is tied to the world, so these values are world
        // coordinates.
        frames.positionB = joint.ConnectedAnchor();
        frames.rotationB = j.connectedRotation;
    }
    j.constraint = joint.BuildConstraint(rbA, rbB, frames);
    if (!j.constraint) return;
    // The true turns off collisions between the two linked bodies.
    world->addConstraint(j.constraint.get(), true);
    rbA.activate(true);
    if (rbB) rbB->activate(true);
    // Remembered so that SyncJoints can tell when either Bullet body has changed since this build.
    j.generationA = j.a->generation;
    j.generationB = j.b ? j.b->generation : 0;
}

void PhysicsState::SyncJoints() {
    for (auto& jp : joints) {
        JointEntry& j = *jp;
        Joint* joint = j.joint.Get();
        if (!joint) continue;
        const RigidBody* own = joint->GetComponent<RigidBody>();
        Entry* a = own ? own->Handle().entry : nullptr;
        const RigidBody* connected = joint->ConnectedBody();
        Entry* b = connected ? connected->Handle().entry : nullptr;
        if (!a) {
            DropConstraint(j);
            // Forgetting the entry makes a body that appears later count as new, which takes the
            // frame afresh.
            j.a = nullptr;
            if (!j.reportedMissingBody) {
                j.reportedMissingBody = true;
                Log::Error(Cat("Joint on ", joint->Object().Name(), " has no rigid body on its object; it does nothing"));
            }
            continue;
        }
        // Building now would use frames that the pending rebuild makes stale; the joint waits for
        // a later sync.
        if (a->shapeDirty || (b && b->shapeDirty)) continue;  // after the bodies are rebuilt
        // With a different partner the old relative rotation means nothing. The anchor is retaken
        // too, unless the joint already knows it.
        if (a != j.a || b != j.b) {
            j.framed = false;
            j.dirty = true;
            j.a = a;
            j.b = b;
        }
        if (j.constraint && (a->generation != j.generationA || (b ? b->generation : 0) != j.generationB)) j.dirty = true;
        // A joint whose build gave no constraint is tried again on each sync.
        if (j.dirty || !j.constraint) BuildJoint(j);
    }
}

}  // namespace detail

void PhysicsWorld::Add(Joint& joint) {
    auto& s = *_state;
    auto& h = joint.Handle();
    // Joints are recognised as registered by their id, as their handle's entry is not set here.
    if (h.id != 0) return;
    auto j = std::make_unique<detail::JointEntry>();
    j->joint = &joint;
    h.id = s.nextId++;
    // Built by the next sync, after the bodies moved by code this frame are in place.
    s.joints.push_back(std::move(j));
}

void PhysicsWorld::Remove(Joint& joint) {
    auto& s = *_state;
    auto& h = joint.Handle();
    if (h.id == 0) return;
    for (std::size_t i = 0; i < s.joints.size(); ++i) {
        if (s.joints[i]->joint.Get() != &joint) continue;
        s.DropConstraint(*s.joints[i]);
        // A sleeping body that the joint held up would otherwise stay hanging in place.
        if (detail::Entry* a = s.joints[i]->a) a->Rigid()->activate(true);
        s.joints.erase(s.joints.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    h.Clear();
}

void PhysicsWorld::JointChanged(Joint& joint) {
    for (auto& j : _state->joints) {
        if (j->joint.Get() == &joint) {
            j->dirty = true;
            // Changed settings may move the anchor or axes, so the next build takes the frame
            // again.
            j->framed = false;
        }
    }
}

}  // namespace engine
