// Rigid bodies inside the simulation: settings, velocities, the pushes and drag of each step,
// and writing poses back to transforms.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace detail {
namespace {

// Per-axis multiplier for linear motion: a frozen axis gets 0 and a free one 1, so freezing Y
// alone gives (1, 0, 1).
btVector3 LinearFactor(unsigned c) {
    return {(c & kFreezePositionX) ? 0.0f : 1.0f, (c & kFreezePositionY) ? 0.0f : 1.0f,
            (c & kFreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 AngularFactor(unsigned c) {
    return {(c & kFreezeRotationX) ? 0.0f : 1.0f, (c & kFreezeRotationY) ? 0.0f : 1.0f,
            (c & kFreezeRotationZ) ? 0.0f : 1.0f};
}

// The world-space inertia tensor times a vector.
btVector3 WorldInertiaTimes(const btRigidBody& rb, const btVector3& v) {
    const btMatrix3x3& basis = rb.getCenterOfMassTransform().getBasis();
    // The transpose of a rotation is its inverse, so this turns v into the body's own frame, where
    // the inertia is diagonal.
    const btVector3 local = basis.transpose() * v;
    // Bullet stores inverse inertia, so 0.5 becomes 2. An inverse of 0 marks an axis that cannot
    // be turned; it maps to 0 instead of dividing by zero, and that axis then adds no torque to
    // the record.
    const btVector3 inertia(rb.getInvInertiaDiagLocal().x() > 0 ? 1 / rb.getInvInertiaDiagLocal().x() : 0,
                            rb.getInvInertiaDiagLocal().y() > 0 ? 1 / rb.getInvInertiaDiagLocal().y() : 0,
                            rb.getInvInertiaDiagLocal().z() > 0 ? 1 / rb.getInvInertiaDiagLocal().z() : 0);
    return basis * (local * inertia);
}

}  // namespace

// Brings the Bullet body in line with its component and may be called again after each change.
// Later calls rely on earlier ones: the mass is set before gravity, because Bullet turns the
// gravity acceleration into a force with the mass it has at that time. A dynamic body is woken as
// a side effect.
void PhysicsState::ApplyBodySettings(Entry& e) {
    RigidBody& body = *e.body;
    btRigidBody* rb = e.Rigid();
    int flags = rb->getCollisionFlags();
    if (body.IsKinematic()) {
        rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->setMassProps(0, btVector3(0, 0, 0));
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        // A kinematic body without colliders touches nothing: it sleeps, so its bounds are refreshed
        // only when code moves it, not every step.
        const bool shapeless = !e.shape || e.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE;
        rb->forceActivationState(shapeless ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    } else {
        rb->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet treats mass 0 as immovable, so a dynamic body gets a tiny floor. BeforeStep uses
        // the same floor, which keeps its division by mass consistent with this.
        rb->setMassProps(std::max(body.Mass(), 1e-7f), e.localInertia);
        // Bullet's ordinary state change is ignored while deactivation is disabled. Without
        // forcing it here, a body that was kinematic could never fall asleep again.
        if (rb->getActivationState() == DISABLE_DEACTIVATION) rb->forceActivationState(ACTIVE_TAG);
        rb->activate(true);
    }
    int bodyFlags = rb->getFlags();
    if (body.UseGravity()) {
        rb->setFlags(bodyFlags & ~BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(ToBt(gravity));
    } else {
        // The flag keeps Bullet from giving the body the world's gravity again when it is added to
        // the world; a zero gravity alone would not last.
        rb->setFlags(bodyFlags | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    rb->setLinearFactor(LinearFactor(body.Constraints()));
    rb->setAngularFactor(AngularFactor(body.Constraints()));
    // Drag is applied by BeforeStep, so Bullet's own damping must stay off or velocities would be
    // slowed twice.
    rb->setDamping(0, 0);
    rb->setSleepingThresholds(0.1f, 0.1f);
    rb->updateInertiaTensor();
}

// Turns drag and the pushes gathered since the last step into velocity changes. Every body that is
// in the world gets exactly one RecordStep call, with zeros when nothing pushed it, so no old
// force lingers in the record. The division by dt needs a step longer than zero.
void PhysicsState::BeforeStep(float dt) {
    for (auto& e : bodies) {
        RigidBody* body = e->body.Get();
        // A body outside the world keeps its pending pushes, since they are not cleared on this
        // path.
        if (!body || !e->inWorld) continue;
        btRigidBody* rb = e->Rigid();
        RigidBody::Pending& p = body->PendingPushes();
        if (body->IsKinematic()) {
            // Pushes on a kinematic body are dropped, so they cannot burst out later when it turns
            // dynamic.
            p = RigidBody::Pending{};
            body->RecordStep(Vec3{}, Vec3{});
            continue;
        }
        const float mass = std::max(body->Mass(), 1e-7f);
        btVector3 v = rb->getLinearVelocity();
        btVector3 w = rb->getAngularVelocity();
        // A sleeping body is left alone unless something pushed it; a push carries on below and
        // wakes it.
        if (!rb->isActive() && !p.any) {
            body->RecordStep(Vec3{}, Vec3{});
            continue;
        }
        // Dividing keeps the direction for large drag. With dt 0.02 and drag 100 the speed is
        // divided by 3, while multiplying by 1 - dt * drag would give -1 and reverse it. Pushes
        // are added afterwards, so they are not damped in the step they arrive.
        v /= 1.0f + dt * body->Drag();
        w /= 1.0f + dt * body->AngularDrag();
        if (p.any) {
            // Force and acceleration act over the step, impulse and velocity change at once. With
            // mass 2 and dt 0.02, a force of 10 adds 0.1 to the speed and an impulse of 10 adds 5.
            const btVector3 dv = ToBt(p.force) * (dt / mass) + ToBt(p.acceleration) * dt + ToBt(p.impulse) / mass +
                                 ToBt(p.velocityChange);
            const btVector3 angularAccel = ToBt(p.angularAcceleration) * dt + ToBt(p.angularVelocityChange);
            // Torque and angular impulse pass through the inverse inertia; the angular
            // acceleration terms are already changes of spin and skip it.
            const btVector3 dw = rb->getInvInertiaTensorWorld() * (ToBt(p.torque) * dt + ToBt(p.angularImpulse)) +
                                 angularAccel;
            v += dv;
            w += dw;
            // The record holds the steady force that would have the same effect over the whole
            // step: an impulse of 10 at dt 0.02 is recorded as 500.
            const Vec3 force = p.force + p.acceleration * mass + (p.impulse + p.velocityChange * mass) / dt;
            const Vec3 torque = p.torque + p.angularImpulse / dt +
                                FromBt(WorldInertiaTimes(*rb, angularAccel)) / dt;
            body->RecordStep(force, torque);
            // Cleared once used, or the same push would act again in the next step.
            p = RigidBody::Pending{};
            rb->activate(true);
        } else {
            body->RecordStep(Vec3{}, Vec3{});
        }
        rb->setLinearVelocity(v * rb->getLinearFactor());
        rb->setAngularVelocity(w * rb->getAngularFactor());
    }
}

// Masks the frozen axes again and caps the spin on the velocities as they now stand, because
// BeforeStep covered only the values it set itself.
void PhysicsState::BeforeIntegrate() {
    for (auto& e : bodies) {
        // Sleeping bodies (most of a level's) are passed over before their components are read.
        btRigidBody* rb = e->Rigid();
        if (!e->inWorld || !rb->isActive()) continue;
        RigidBody* body = e->body.Get();
        if (!body || body->IsKinematic()) continue;
        btVector3 w = rb->getAngularVelocity() * rb->getAngularFactor();
        const float cap = body->MaxAngularVelocity();
        const float speed = w.length();
        // Scaling the whole vector keeps the axis of rotation: a cap of 7 with a speed of 14
        // halves each component.
        if (speed > cap && speed > 0) w *= cap / speed;
        rb->setAngularVelocity(w);
        rb->setLinearVelocity(rb->getLinearVelocity() * rb->getLinearFactor());
    }
}

void PhysicsState::WriteBack() {
    for (auto& e : bodies) {
        btRigidBody* rb = e->Rigid();
        if (!e->inWorld || !rb->isActive()) continue;
        RigidBody* body = e->body.Get();
        if (!body || body->IsKinematic()) continue;
        // Bullet's pose sits at the centre of mass, so the offset is undone to get the object's
        // origin. With an unrotated body at height 5 and an offset of 1 upwards, the object is
        // placed at 4.
        const btTransform pose = rb->getCenterOfMassTransform() * e->comOffset.inverse();
        SceneObject& o = body->Object();
        o.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Taking the version after the write marks this pose as already known to the simulation,
        // so it is not mistaken for a move made by code. The colliders carried along below need
        // the same.
        body->Handle().version = o.TransformVersion();
        for (auto& r : e->children) {
            if (Collider* c = r.collider.Get()) c->Handle().version = c->Object().TransformVersion();
        }
    }
}

}  // namespace detail

using detail::Entry;
using detail::EntryKind;

void PhysicsWorld::Add(RigidBody& body) {
    auto& s = *_state;
    auto& h = body.Handle();
    if (h.entry) return;
    s.syncNeeded = true;
    auto e = std::make_unique<Entry>();
    e->kind = EntryKind::Body;
    e->body = &body;
    e->layer = body.Object().Layer();
    const SceneObject& o = body.Object();
    auto rb = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(body.Mass(), nullptr, nullptr));
    // Contact collection gets from a Bullet body back to its entry through this pointer, so the
    // entry must keep its address; it lives on the heap and only its owner moves.
    rb->setUserPointer(e.get());
    detail::Teleport(*rb, detail::ToBt(o.Position(), o.Rotation()));
    e->object = std::move(rb);
    e->index = s.bodies.size();
    h.id = s.nextId++;
    h.entry = e.get();
    h.version = o.TransformVersion();
    // Taken before the move below, which leaves e empty.
    Entry& entry = *e;
    s.bodies.push_back(std::move(e));
    s.ApplyBodySettings(entry);
    if (body.IsDynamic()) {
        entry.Rigid()->setLinearVelocity(detail::ToBt(body.StoredVelocity()));
        entry.Rigid()->setAngularVelocity(detail::ToBt(body.StoredAngularVelocity()));
    }
    // Colliders below the new body may belong to it now.
    for (Collider* c : body.Object().GetComponentsInChildren<Collider>()) {
        // An id of 0 means the collider is not registered, so there is nothing to move.
        if (c->Handle().id == 0) continue;
        const Entry* at = c->Handle().entry;
        if (at && at->body.Get() == &body) continue;
        s.DetachCollider(*c);
        s.PlaceCollider(*c);
    }
}

void PhysicsWorld::Remove(RigidBody& body) {
    auto& s = *_state;
    auto& h = body.Handle();
    Entry* e = h.entry;
    if (!e) return;
    s.syncNeeded = true;
    // Constraints refer to the Bullet body and must go before it is freed. The joints stay listed,
    // without this entry, for SyncJoints to sort out.
    for (auto& j : s.joints) {
        if (j->a == e || j->b == e) {
            s.DropConstraint(*j);
            j->a = j->a == e ? nullptr : j->a;
            j->b = j->b == e ? nullptr : j->b;
            j->dirty = true;
        }
    }
    s.Extract(*e);
    std::vector<Collider*> orphans;
    for (auto& r : e->children) {
        // Only colliders still linked to this entry are taken, and their links are cut before the
        // entry is freed.
        if (Collider* c = r.collider.Get(); c && c->Handle().entry == e) {
            c->Handle().entry = nullptr;
            orphans.push_back(c);
        }
    }
    // Read now, because the steps below destroy the entry that e points to.
    const std::size_t index = e->index;
    h.Clear();
    // The last entry fills the gap: removing place 1 of 4 moves entry 3 to place 1 and corrects
    // its index. The test avoids moving the last entry onto itself.
    if (index + 1 != s.bodies.size()) {
        s.bodies[index] = std::move(s.bodies.back());
        s.bodies[index]->index = index;
    }
    s.bodies.pop_back();
    // Placed only now that the body's handle is empty, so the colliders cannot be tied to the
    // removed entry.
    for (Collider* c : orphans) s.PlaceCollider(*c);
    // Triggers that rode on it.
    std::vector<Collider*> riders;
    for (auto& single : s.singles) {
        if (single->body.Get() == &body && single->ColliderAt(0)) riders.push_back(single->ColliderAt(0));
    }
    for (Collider* c : riders) {
        s.DetachCollider(*c);
        s.PlaceCollider(*c);
    }
}

void PhysicsWorld::BodySettingsChanged(RigidBody& body) {
    if (Entry* e = body.Handle().entry) _state->ApplyBodySettings(*e);
}

void PhysicsWorld::KinematicChanged(RigidBody& body) {
    Entry* e = body.Handle().entry;
    if (!e) return;
    auto& s = *_state;
    // Flags and mass change while the body is out of the world, because Bullet sorts bodies into
    // static and moving ones as they are added.
    s.Extract(*e);
    s.ApplyBodySettings(*e);
    btRigidBody* rb = e->Rigid();
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    body.PendingPushes() = RigidBody::Pending{};
    const SceneObject& o = body.Object();
    // The opposite of the step in WriteBack: from the object's origin to the centre of mass.
    detail::Teleport(*rb, detail::ToBt(o.Position(), o.Rotation()) * e->comOffset);
    body.Handle().version = o.TransformVersion();
    s.Insert(*e);
}

void PhysicsWorld::MassPropertiesChanged(RigidBody& body) {
    if (Entry* e = body.Handle().entry) {
        // Only marks the entry, so several changes in a row share one rebuild; the getters below
        // and Sleep force it early when they need the result.
        e->shapeDirty = true;
        _state->syncNeeded = true;
    }
}

// A null pointer leaves that velocity as it is. Setting zero does not wake a sleeping body.
void PhysicsWorld::SetVelocities(RigidBody& body, const Vec3* linear, const Vec3* angular) {
    Entry* e = body.Handle().entry;
    if (!e || body.IsKinematic()) return;
    btRigidBody* rb = e->Rigid();
    if (linear) rb->setLinearVelocity(detail::ToBt(*linear));
    if (angular) rb->setAngularVelocity(detail::ToBt(*angular));
    if ((linear && linear->SqrLength() > 0) || (angular && angular->SqrLength() > 0)) rb->activate(true);
}

Vec3 PhysicsWorld::Velocity(const RigidBody& body) const {
    const Entry* e = body.Handle().entry;
    if (!e || body.IsKinematic()) return {};
    return detail::FromBt(e->Rigid()->getLinearVelocity());
}

Vec3 PhysicsWorld::AngularVelocity(const RigidBody& body) const {
    const Entry* e = body.Handle().entry;
    if (!e || body.IsKinematic()) return {};
    return detail::FromBt(e->Rigid()->getAngularVelocity());
}

void PhysicsWorld::Sleep(RigidBody& body, bool sleep) {
    Entry* e = body.Handle().entry;
    if (!e || body.IsKinematic()) return;
    if (e->shapeDirty) _state->Sync();  // a rebuild would wake it again
    btRigidBody* rb = e->Rigid();
    if (sleep) {
        // Cleared first, or the old motion would return on waking.
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->setActivationState(ISLAND_SLEEPING);
    } else {
        rb->activate(true);
    }
}

void PhysicsWorld::Wake(RigidBody& body) { Sleep(body, false); }

bool PhysicsWorld::IsSleeping(const RigidBody& body) const {
    const Entry* e = body.Handle().entry;
    // Kinematic bodies never count as sleeping, even though those without a shape are put in
    // Bullet's sleeping state.
    return e && !body.IsKinematic() && !e->Rigid()->isActive();
}

Vec3 PhysicsWorld::InertiaTensor(const RigidBody& body) {
    const Entry* e = body.Handle().entry;
    // An unregistered body can report only its override, or zero if it has none.
    if (!e) return body.InertiaOverride().value_or(Vec3{});
    if (e->shapeDirty) _state->Sync();
    return detail::FromBt(body.Handle().entry->localInertia);
}

Vec3 PhysicsWorld::CenterOfMass(const RigidBody& body) {
    const Entry* e = body.Handle().entry;
    if (!e) return body.CenterOfMassOverride().value_or(Vec3{});
    if (e->shapeDirty) _state->Sync();
    return detail::FromBt(body.Handle().entry->comOffset.getOrigin());
}

}  // namespace engine
