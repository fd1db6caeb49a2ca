#pragma once
// The physics world's insides (internal to the physics layer): Bullet's pipeline, the entries that
// stand for bodies and colliders in it, joints, and the buffers of the contact diff.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collision.h"

namespace engine {
class Collider;
class Joint;
class PhysicsWorld;
class RigidBody;
}  // namespace engine

namespace engine::detail {

enum class EntryKind { Body, Static, Trigger };

struct ChildRecord {
    Ref<Collider> collider;
    btTransform local;  // relative to the body's object, before the centre-of-mass shift
    Vec3 scale;
};

// One Bullet collision object: a rigid body with its solid colliders as one shape, a static
// solid collider, or a trigger collider (moving with the body it belongs to, if any).
struct Entry {
    EntryKind kind = EntryKind::Static;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    bool compound = false;
    std::vector<ChildRecord> children;  // index = compound child index
    Ref<RigidBody> body;                // the body, or the one a trigger moves with
    btTransform comOffset = btTransform::getIdentity();  // object frame to Bullet frame
    btVector3 localInertia{1, 1, 1};
    Vec3 builtScale{};
    bool shapeDirty = true;
    bool inWorld = false;
    int layer = 0;
    std::size_t index = 0;  // place in its list, for removal
    std::uint64_t generation = 0;  // grows when the Bullet frame of the object changes meaning
    std::vector<btBroadphaseProxy*> partners;  // proxies it has a pair with, kept by the pair cache

    btRigidBody* Rigid() const { return btRigidBody::upcast(object.get()); }
    bool HasBody() const { return body.Get() != nullptr; }
    Collider* ColliderAt(int childIndex) const;
};

struct JointEntry {
    Ref<Joint> joint;
    std::unique_ptr<btTypedConstraint> constraint;
    Entry* a = nullptr;
    Entry* b = nullptr;
    std::uint64_t generationA = 0;
    std::uint64_t generationB = 0;
    bool framed = false;      // the connected side's frame is known
    Quat connectedRotation;   // joint axes in the connected body's (or the world's) frame
    bool dirty = true;
    bool reportedMissingBody = false;
};

// One contact point as collected, oriented from the pair's first collider.
struct PairPoint {
    std::uint64_t idA = 0, idB = 0;
    bool trigger = false;
    ContactPoint point;
};

struct PairRecord {
    std::uint64_t idA = 0, idB = 0;
    bool trigger = false;
    Ref<Collider> a, b;
    std::size_t firstPoint = 0, pointCount = 0;

    bool SameKey(const PairRecord& o) const { return idA == o.idA && idB == o.idB && trigger == o.trigger; }
    bool operator<(const PairRecord& o) const {
        if (idA != o.idA) return idA < o.idA;
        if (idB != o.idB) return idB < o.idB;
        return trigger < o.trigger;
    }
};

class Dispatcher;
class DynamicsWorld;
class PairCache;

struct PhysicsState {
    explicit PhysicsState(PhysicsWorld& world);
    ~PhysicsState();

    PhysicsWorld& physicsWorld;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<PairCache> pairCache;  // outlives the broadphase that uses it
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;

    Vec3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> collisionMask{};  // bit b of mask[a]: layers a and b collide
    bool queriesHitTriggers = true;
    std::uint64_t nextId = 1;
    // Sync has nothing to do while no object moved (the scene's change epoch stands) and the
    // physics world itself changed nothing since the last one.
    std::uint64_t syncedEpoch = 0;
    bool syncNeeded = true;
    float stepDt = 0.02f;

    std::vector<Ref<Collider>> colliders;
    std::vector<std::unique_ptr<Entry>> bodies;     // kind Body
    std::vector<std::unique_ptr<Entry>> singles;    // kinds Static and Trigger
    std::vector<std::unique_ptr<JointEntry>> joints;

    // Contact diff buffers, kept between steps so steady state allocates nothing.
    std::vector<PairPoint> points;
    std::vector<ContactPoint> sortedPoints;
    std::vector<PairRecord> current;
    std::vector<PairRecord> previous;
    std::vector<ContactPoint> sideBuffer;

    // Internals shared by the source files of the physics world.
    void Insert(Entry& e);
    void Extract(Entry& e);
    void Reinsert(Entry& e) { Extract(e); Insert(e); }
    // In the world already: a new layer or shape takes effect on the proxy as it is, without the
    // removal that would scan the whole pair cache.
    void Refilter(Entry& e);
    void RefreshPairs(Entry& e);
    void FilterOf(const Entry& e, int& group, int& mask) const;
    bool ChangeSingleInPlace(Collider& c);
    void Sync();
    void SyncCollider(Collider& c);
    void RebuildBody(Entry& e);
    void BuildSingle(Entry& e, Collider& c);
    void PlaceSingle(Entry& e, Collider& c);
    void TeleportBody(Entry& e);
    void ApplyBodySettings(Entry& e);
    void PlaceCollider(Collider& c);
    void DetachCollider(Collider& c);
    void SyncJoints();
    void BuildJoint(JointEntry& j);
    void DropConstraint(JointEntry& j);
    void MarkJointsOf(const Entry& e);
    void BeforeStep(float dt);
    void BeforeIntegrate();
    void WriteBack();
    void CollectContacts();
    void DeliverContacts();
    std::uint32_t MaskOf(int layer) const { return collisionMask[static_cast<std::size_t>(layer)]; }
    float UnlimitedLength(const btVector3& origin) const;
};

// Whether two entries can ever make a contact event: one side must have a rigid body, two solid
// colliders need a dynamic side, and colliders of one body never meet.
bool PairWorthTesting(const Entry& a, const Entry& b);

// Moves a Bullet body without giving it velocity: kinematic bodies would otherwise be read as
// moving from their last pose to the new one within one step.
inline void Teleport(btRigidBody& rb, const btTransform& pose) {
    rb.setCenterOfMassTransform(pose);
    rb.setInterpolationWorldTransform(pose);
}

}  // namespace engine::detail
