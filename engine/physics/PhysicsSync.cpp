// Bringing colliders and bodies into the simulation: membership, shapes, and moves made by code.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace detail {
namespace {

// A mirrored object, with scale -2 say, gets the same shape as one with scale 2.
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Finds the nearest rigid body on the collider's own object or an ancestor. A body whose handle
// has no entry is passed over and the walk goes on upwards, so callers may dereference the entry
// of the result. Null means the collider stands alone.
RigidBody* ResolveOwner(const Collider& c) {
    for (const SceneObject* o = &c.Object(); o; o = o->Parent()) {
        if (RigidBody* rb = o->GetComponent<RigidBody>(); rb && rb->Handle().entry) return rb;
    }
    return nullptr;
}

// A collider's pose relative to its body's object (unscaled frame) and its world scale.
void ChildPose(const SceneObject& bodyObject, const Collider& c, btTransform& local, Vec3& scale) {
    const Vec3 bodyPos = bodyObject.Position();
    const Quat invRot = bodyObject.Rotation().Inverse();
    const SceneObject& co = c.Object();
    scale = Abs(co.LossyScale());
    // The centre goes through the collider's full transform, scale included, and only the body's
    // position and rotation are taken out again. With an unrotated body at (10, 0, 0) and a centre
    // at world (12, 0, 0), the local origin is (2, 0, 0).
    const Vec3 centre = co.TransformPoint(c.Center());
    local = ToBt(invRot * (centre - bodyPos), invRot * co.Rotation());
}

bool Near(const btTransform& a, const btTransform& b) {
    const float eps = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    // A quaternion and its negative are the same rotation, so the dot product is compared by
    // magnitude.
    return std::fabs(std::fabs(qa.dot(qb)) - 1.0f) < 1e-6f;
}

bool Near(Vec3 a, Vec3 b) { return (a - b).SqrLength() < 1e-10f; }

template <typename List>
void SwapRemove(List& list, std::size_t index) {
    // Removes in constant time by moving the last entry into the gap, so list order is not kept.
    // Removing index 1 from A, B, C, D leaves A, D, C, with D's index set to 1. The last element
    // is only popped, which avoids moving it onto itself.
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        list[index]->index = index;
    }
    list.pop_back();
}

}  // namespace

// A trigger or a collider without a body gets an entry of its own and enters the world at once. A
// solid collider under a body only joins the body's child list; its shape is built by RebuildBody
// at the next Sync.
void PhysicsState::PlaceCollider(Collider& c) {
    syncNeeded = true;
    RigidBody* bodyOwner = ResolveOwner(c);
    auto& h = c.Handle();
    h.version = c.Object().TransformVersion();
    h.layer = c.Object().Layer();
    if (c.IsTrigger() || !bodyOwner) {
        auto e = std::make_unique<Entry>();
        e->kind = c.IsTrigger() ? EntryKind::Trigger : EntryKind::Static;
        e->body = bodyOwner;
        e->layer = c.Object().Layer();
        e->children.push_back({Ref<Collider>(&c), btTransform::getIdentity(), Vec3{}});
        e->index = singles.size();
        // The entry is allocated on its own, so this pointer holds while the list grows or
        // reorders.
        h.entry = e.get();
        BuildSingle(*e, c);
        singles.push_back(std::move(e));
        return;
    }
    Entry& be = *bodyOwner->Handle().entry;
    // The pose and scale are placeholders that RebuildBody fills in, which is why the shape is
    // marked dirty.
    be.children.push_back({Ref<Collider>(&c), btTransform::getIdentity(), Vec3{}});
    be.shapeDirty = true;
    h.entry = &be;
}

// For a body's collider the child record is only emptied, and the entry lives on. For a single,
// the entry itself is destroyed, so pointers to it are dead after this call.
void PhysicsState::DetachCollider(Collider& c) {
    Entry* e = c.Handle().entry;
    if (!e) return;
    syncNeeded = true;
    c.Handle().entry = nullptr;
    if (e->kind == EntryKind::Body) {
        // The child index must keep naming the same collider until the shape is rebuilt.
        for (auto& r : e->children) {
            if (r.collider.Get() == &c) r.collider.Reset();
        }
        e->shapeDirty = true;
        return;
    }
    // Must come before the removal from the list, which frees the Bullet object the world still
    // points to.
    Extract(*e);
    SwapRemove(singles, e->index);
}

// Builds or rebuilds the object of a static or trigger collider. The entry's kind, body and layer
// must be set first, because the flags and the collision filter are derived from them.
void PhysicsState::BuildSingle(Entry& e, Collider& c) {
    const Vec3 scale = ClampedScale(Abs(c.Object().LossyScale()));
    std::unique_ptr<btCollisionShape> shape = c.BuildShape(scale);
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserPointer(&e);
    }
    e.object->setCollisionShape(shape.get());
    // Kept until the pairs have let go of it.
    const std::unique_ptr<btCollisionShape> oldShape = std::move(e.shape);
    e.shape = std::move(shape);
    e.builtScale = scale;
    // Old flags are cleared first, or a trigger turned solid would keep its lack of contact
    // response.
    int flags = e.object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (e.kind == EntryKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (e.kind == EntryKind::Trigger && e.HasBody()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips a pair when both sides are inactive. A trigger riding on a body is kept
        // active so that its pairs with sleeping static colliders are still tested.
        e.object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        e.object->forceActivationState(ISLAND_SLEEPING);
    }
    e.object->setCollisionFlags(flags);
    e.object->setFriction(c.Material().friction);
    e.object->setRestitution(c.Material().bounciness);
    // Placed before insertion, so that a new proxy starts with the right bounds.
    PlaceSingle(e, c);
    // In the world already: changed where it stands, since a removal scans the whole pair cache.
    if (e.inWorld) {
        Refilter(e);
    } else {
        Insert(e);
    }
}

// False tells ColliderChanged to detach and place the collider anew. A static collider that
// becomes a trigger is changed here; a trigger under a body that becomes solid is not, since it
// has to join the compound.
bool PhysicsState::ChangeSingleInPlace(Collider& c) {
    Entry* e = c.Handle().entry;
    if (!e || e->kind == EntryKind::Body) return false;
    RigidBody* bodyOwner = ResolveOwner(c);
    if (!c.IsTrigger() && bodyOwner) return false;  // a solid collider joins its body's shape
    syncNeeded = true;
    e->kind = c.IsTrigger() ? EntryKind::Trigger : EntryKind::Static;
    e->body = bodyOwner;
    e->layer = c.Object().Layer();
    c.Handle().layer = e->layer;
    BuildSingle(*e, c);
    return true;
}

void PhysicsState::PlaceSingle(Entry& e, Collider& c) {
    const SceneObject& o = c.Object();
    const btTransform pose = ToBt(o.TransformPoint(c.Center()), o.Rotation());
    e.object->setWorldTransform(pose);
    e.object->setInterpolationWorldTransform(pose);
    // The world does not refresh the bounds of inactive objects on its own, so a moved static
    // collider would still be found at its old place without this.
    if (e.inWorld) world->updateSingleAabb(e.object.get());
}

void PhysicsState::SyncCollider(Collider& c) {
    auto& h = c.Handle();
    Entry* e = h.entry;
    if (!e) return;
    const SceneObject& o = c.Object();
    const std::uint64_t version = o.TransformVersion();
    if (version != h.version) {
        h.version = version;
        const RigidBody* bodyOwner = ResolveOwner(c);
        // A static entry must have no owner; a body's child or a trigger must still have the owner
        // it was placed with. A static crate parented under a rigid body now has an owner, so it
        // moves into that body's shape.
        const bool wrongPlace = e->kind == EntryKind::Static ? bodyOwner != nullptr : e->body.Get() != bodyOwner;
        if (wrongPlace) {
            DetachCollider(c);
            PlaceCollider(c);
            // For a single, the entry was destroyed by the detach and must not be touched again.
            // Placing has already recorded the version and layer.
            return;
        }
        if (e->kind == EntryKind::Body) {
            if (!e->shapeDirty) {
                btTransform local;
                Vec3 scale;
                // Moving a body also changes its colliders' transform versions. Comparing poses
                // relative to the body shows that nothing moved within it, and saves a rebuild.
                ChildPose(e->body->Object(), c, local, scale);
                for (const auto& r : e->children) {
                    if (r.collider.Get() != &c) continue;
                    if (!Near(r.local, local) || !Near(r.scale, scale)) e->shapeDirty = true;
                }
            }
        } else if (!Near(ClampedScale(Abs(o.LossyScale())), e->builtScale)) {
            BuildSingle(*e, c);
        } else {
            PlaceSingle(*e, c);
        }
    }
    // Checked apart from the transform version. A body's entry follows its own object's layer,
    // which Sync looks after.
    if (e->kind != EntryKind::Body && o.Layer() != e->layer) {
        e->layer = o.Layer();
        Refilter(*e);
    }
    h.layer = o.Layer();
}

// Rebuilds the shape, mass distribution and centre of mass of a body from its current children.
// The body reference must be alive, which Sync checks. The Bullet body itself is kept; only its
// shape and settings change.
void PhysicsState::RebuildBody(Entry& e) {
    RigidBody& body = *e.body;
    const SceneObject& bodyObject = body.Object();
    btRigidBody* rb = e.Rigid();

    // Drops records emptied by DetachCollider and colliders that now belong to another entry. Done
    // before any shape is built, so children and child shapes share one index.
    std::erase_if(e.children, [&](const ChildRecord& r) {
        const Collider* c = r.collider.Get();
        return !c || c->Handle().entry != &e;
    });

    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    childShapes.reserve(e.children.size());
    std::vector<btScalar> masses;
    masses.reserve(e.children.size());
    float totalVolume = 0;
    for (auto& r : e.children) {
        Collider& c = *r.collider;
        ChildPose(bodyObject, c, r.local, r.scale);
        const Vec3 scale = ClampedScale(r.scale);
        childShapes.push_back(c.BuildShape(scale));
        // The floor keeps the total above zero, so the division below is defined even for a flat
        // or tiny collider.
        const float volume = std::max(c.Volume(scale), 1e-9f);
        masses.push_back(volume);
        totalVolume += volume;
    }
    const float mass = body.Mass();
    // Mass is shared out by volume: volumes 1 and 3 with a mass of 8 become 2 and 6.
    for (auto& m : masses) m = m / totalVolume * mass;

    std::unique_ptr<btCollisionShape> shape;
    btTransform principal = btTransform::getIdentity();
    btVector3 inertia(1, 1, 1);
    e.compound = false;
    if (childShapes.empty()) {
        shape = std::make_unique<btEmptyShape>();
        // A cube of side 1 has inertia m * (1 + 1) / 12 = m / 6 about each axis, so a mass of 6
        // gives 1.
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);  // a unit cube's
    } else if (childShapes.size() == 1 && Near(e.children[0].local, btTransform::getIdentity())) {
        // A lone collider that sits at the body's origin needs no compound around it.
        childShapes[0]->calculateLocalInertia(mass, inertia);
        shape = std::move(childShapes[0]);
        childShapes.clear();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(childShapes.size()));
        for (std::size_t i = 0; i < childShapes.size(); ++i) {
            compound->addChildShape(e.children[i].local, childShapes[i].get());
        }
        // Gives the centre of mass and the principal axes as a transform, and the inertia along
        // those axes, since Bullet stores a body's inertia as a diagonal.
        compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        e.compound = true;
        shape = std::move(compound);
    }
    if (const auto& com = body.CenterOfMassOverride()) principal.setOrigin(ToBt(*com));
    if (const auto& tensor = body.InertiaOverride()) {
        // An override is given along the object's own axes, so the computed axes are dropped.
        principal.setBasis(btMatrix3x3::getIdentity());
        inertia = ToBt(*tensor);
    }
    if (e.compound) {
        auto* compound = static_cast<btCompoundShape*>(shape.get());
        // Bullet puts a body's origin at its centre of mass, so the children move the opposite way
        // to stay where they are in the scene. With the centre at (0, 1, 0), a child at (0, 3, 0)
        // becomes (0, 2, 0).
        const btTransform shift = principal.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            // False puts off the bounds, which are computed once after the loop.
            compound->updateChildTransform(i, shift * e.children[static_cast<std::size_t>(i)].local, false);
        }
        compound->recalculateLocalAabb();
    } else if (!principal.getOrigin().fuzzyZero() || principal.getBasis() != btMatrix3x3::getIdentity()) {
        // A shifted centre of mass on a single shape needs the shape moved the other way.
        auto compound = std::make_unique<btCompoundShape>(true, 1);
        // An empty shape has no geometry to move; the offset still takes effect through comOffset.
        if (shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) {
            compound->addChildShape(principal.inverse(), shape.get());
            // The compound holds a plain pointer to its child, so the wrapped shape must stay
            // owned by the entry.
            childShapes.push_back(std::move(shape));
            e.compound = true;
            shape = std::move(compound);
        }
    }

    rb->setCollisionShape(shape.get());
    // Kept until the pairs have let go of them.
    const std::unique_ptr<btCollisionShape> oldShape = std::move(e.shape);
    const std::vector<std::unique_ptr<btCollisionShape>> oldChildShapes = std::move(e.childShapes);
    e.shape = std::move(shape);
    e.childShapes = std::move(childShapes);
    e.comOffset = principal;
    e.localInertia = inertia;
    e.layer = bodyObject.Layer();
    // Constraint frames are relative to the centre of mass, which may just have moved, so joints
    // built on the old frame are marked.
    e.generation += 1;
    MarkJointsOf(e);
    if (!e.children.empty()) {
        const PhysicsMaterial& m = e.children[0].collider->Material();
        rb->setFriction(m.friction);
        rb->setRestitution(m.bounciness);
    }
    ApplyBodySettings(e);
    Teleport(*rb, ToBt(bodyObject.Position(), bodyObject.Rotation()) * e.comOffset);
    e.shapeDirty = false;
    body.Handle().version = bodyObject.TransformVersion();
    // The poses were just read, so recording the versions keeps the next Sync from comparing them
    // again.
    for (auto& r : e.children) r.collider->Handle().version = r.collider->Object().TransformVersion();
    if (e.inWorld) {
        Refilter(e);
    } else {
        Insert(e);
    }
}

void PhysicsState::TeleportBody(Entry& e) {
    RigidBody& body = *e.body;
    const SceneObject& o = body.Object();
    btRigidBody* rb = e.Rigid();
    Teleport(*rb, ToBt(o.Position(), o.Rotation()) * e.comOffset);
    // A sleeping body would otherwise stay asleep at its new place, even in mid-air.
    if (body.IsDynamic()) rb->activate(true);
    if (e.inWorld) world->updateSingleAabb(rb);
    // Without this the next full Sync would teleport the body again.
    body.Handle().version = o.TransformVersion();
}

// Colliders go first because they may mark a body's shape dirty, then bodies rebuild or move, then
// joints see the final frames. Joints are synced even when the rest is skipped.
void PhysicsState::Sync() {
    if (!syncNeeded && SceneObject::ChangeEpoch() == syncedEpoch) {
        SyncJoints();
        return;
    }
    // Cleared before the loops, so a collider placed anew during this pass asks for another one.
    syncNeeded = false;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (Collider* c = colliders[i].Get()) SyncCollider(*c);
    }
    for (auto& e : bodies) {
        RigidBody* body = e->body.Get();
        if (!body) continue;
        const SceneObject& o = body->Object();
        if (e->shapeDirty) {
            RebuildBody(*e);
            // The rebuild has already placed the body and recorded its version and layer.
            continue;
        }
        if (o.TransformVersion() != body->Handle().version) TeleportBody(*e);
        if (o.Layer() != e->layer) {
            e->layer = o.Layer();
            Refilter(*e);
        }
    }
    syncedEpoch = SceneObject::ChangeEpoch();
    SyncJoints();
}

}  // namespace detail

void PhysicsWorld::Add(Collider& collider) {
    auto& s = *_state;
    auto& h = collider.Handle();
    if (h.entry) return;
    // Ids only grow and are not reused, so an id names one registration.
    h.id = s.nextId++;
    h.slot = s.colliders.size();
    s.colliders.emplace_back(&collider);
    s.PlaceCollider(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto& s = *_state;
    auto& h = collider.Handle();
    if (h.id == 0) return;
    s.DetachCollider(collider);
    const std::size_t slot = h.slot;
    if (slot < s.colliders.size() && s.colliders[slot].Get() == &collider) {
        if (slot + 1 != s.colliders.size()) {
            s.colliders[slot] = s.colliders.back();
            if (Collider* moved = s.colliders[slot].Get()) moved->Handle().slot = slot;
        }
        s.colliders.pop_back();
    } else {
        // Taken when the slot no longer names this collider: the list is searched, dead references
        // are dropped too, and the slots are numbered afresh.
        std::erase_if(s.colliders, [&](const Ref<Collider>& r) { return r.Get() == &collider || !r.Get(); });
        for (std::size_t i = 0; i < s.colliders.size(); ++i) s.colliders[i]->Handle().slot = i;
    }
    // Comes last, because detaching needs the entry pointer held in the handle.
    h.Clear();
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!collider.Handle().entry) return;
    // Trigger flag, size or material: changed in place while it stays a collider of its own, else
    // placed anew; its id, and so its contact pairs, stay.
    if (_state->ChangeSingleInPlace(collider)) return;
    _state->DetachCollider(collider);
    _state->PlaceCollider(collider);
}

}  // namespace engine
