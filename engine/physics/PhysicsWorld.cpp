/*
 * Builds the Bullet pipeline, decides which pairs it tests, and drives the fixed step. Entries are
 * the link between the two sides: each Bullet object points to its Entry, which the dispatcher and
 * the pair filter read to accept or refuse a pair. Insert and Extract keep an entry's inWorld flag
 * in step with Bullet's world, while Refilter and RefreshPairs apply changes to an object that
 * stays in it. A step syncs the scene in, simulates, collects contacts, writes poses back, syncs
 * again and then delivers the contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PairCache.h"
#include "engine/physics/PhysicsPipeline.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace detail {

Collider* Entry::ColliderAt(int childIndex) const {
    if (children.empty()) return nullptr;
    // Without a compound, or without a child index, the hit can be named only if there is a single
    // child; with several the answer is null rather than a guess.
    if (!compound || childIndex < 0) return children.size() == 1 ? children[0].collider.Get() : nullptr;
    if (static_cast<std::size_t>(childIndex) >= children.size()) return nullptr;
    return children[static_cast<std::size_t>(childIndex)].collider.Get();
}

// Two statics are refused, and so are a kinematic body and a solid static. A trigger passes as
// soon as either side has a body.
bool PairWorthTesting(const Entry& ea, const Entry& eb) {
    const RigidBody* ra = ea.body.Get();
    const RigidBody* rb = eb.body.Get();
    if (!ra && !rb) return false;
    // Also refuses a body against a trigger that rides on it. Both being null was ruled out above.
    if (ra == rb) return false;
    const bool trigger = ea.kind == EntryKind::Trigger || eb.kind == EntryKind::Trigger;
    if (trigger) return true;
    const bool dynamicA = ea.kind == EntryKind::Body && ra && ra->IsDynamic();
    const bool dynamicB = eb.kind == EntryKind::Body && rb && rb->IsDynamic();
    return dynamicA || dynamicB;
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const auto* ea = static_cast<const Entry*>(a->getUserPointer());
    const auto* eb = static_cast<const Entry*>(b->getUserPointer());
    // An object without an entry, such as the probe of a sphere overlap, skips this rule and gets
    // Bullet's own test.
    if (ea && eb && !PairWorthTesting(*ea, *eb)) return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Both sides must allow the other: layers 2 and 5 pair only if bit 5 is in the first mask and
    // bit 2 in the second.
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 || (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
        return false;
    }
    // A body that turns kinematic or dynamic is put in the world anew, so a pair refused here is
    // asked about again whenever the answer could change.
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    const auto* ea = oa ? static_cast<const Entry*>(oa->getUserPointer()) : nullptr;
    const auto* eb = ob ? static_cast<const Entry*>(ob->getUserPointer()) : nullptr;
    return !ea || !eb || PairWorthTesting(*ea, *eb);
}

// The order matters, as each part is handed plain pointers to those made before it. The pair
// filter is installed before any object is inserted, so no pair gets past it.
PhysicsState::PhysicsState(PhysicsWorld& o) : physicsWorld(o) {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<Dispatcher>(configuration.get());
    pairCache = std::make_unique<PairCache>();
    broadphase = std::make_unique<btDbvtBroadphase>(pairCache.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<DynamicsWorld>(*this, dispatcher.get(), broadphase.get(), solver.get(),
                                            configuration.get());
    world->setGravity(ToBt(gravity));
    // Bounds of sleeping and static objects are refreshed by the sync when they are moved, not every step.
    world->setForceUpdateAllAabbs(false);
    pairFilter = std::make_unique<PairFilter>();
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    // All bits set: every layer collides with every other until IgnoreLayerCollision says
    // otherwise.
    collisionMask.fill(0xffffffffu);
}

// Constraints go first because they refer to bodies, then objects leave the world while it still
// exists. Handles are cleared so that components which outlive the physics world keep no pointers
// to freed entries.
PhysicsState::~PhysicsState() {
    for (auto& j : joints) {
        DropConstraint(*j);
        if (Joint* joint = j->joint.Get()) joint->Handle().Clear();
    }
    for (auto& e : bodies) {
        Extract(*e);
        if (RigidBody* body = e->body.Get()) body->Handle().Clear();
    }
    for (auto& e : singles) Extract(*e);
    for (auto& c : colliders) {
        if (Collider* collider = c.Get()) collider->Handle().Clear();
    }
}

void PhysicsState::FilterOf(const Entry& e, int& group, int& mask) const {
    group = static_cast<int>(1u << e.layer);
    mask = static_cast<int>(MaskOf(e.layer));
    // A body without colliders gets an empty mask. As both sides must agree, it forms no pairs.
    if (e.shape && e.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) mask = 0;
}

void PhysicsState::Insert(Entry& e) {
    // Does nothing for an entry already in the world or not yet built, so callers such as Reinsert
    // need not check.
    if (e.inWorld || !e.object || !e.shape) return;
    int group = 0, mask = 0;
    FilterOf(e, group, mask);
    if (e.kind == EntryKind::Body) {
        world->addRigidBody(e.Rigid(), group, mask);
    } else {
        world->addCollisionObject(e.object.get(), group, mask);
    }
    e.inWorld = true;
}

void PhysicsState::Extract(Entry& e) {
    if (!e.inWorld) return;
    if (e.kind == EntryKind::Body) {
        world->removeRigidBody(e.Rigid());
    } else {
        world->removeCollisionObject(e.object.get());
    }
    // Kept in step with the world, which makes a second Extract harmless.
    e.inWorld = false;
}

// Applies a changed layer, shape or set of flags to an entry in the world. An entry outside it is
// left alone, since Insert computes the filter afresh.
void PhysicsState::Refilter(Entry& e) {
    btBroadphaseProxy* proxy = e.inWorld ? e.object->getBroadphaseHandle() : nullptr;
    if (!proxy) return;
    int group = 0, mask = 0;
    FilterOf(e, group, mask);
    if (proxy->m_collisionFilterGroup != group || proxy->m_collisionFilterMask != mask) {
        proxy->m_collisionFilterGroup = group;
        proxy->m_collisionFilterMask = mask;
        // Pairs the new filter refuses go; the ones it allows are found again from the refreshed bounds.
        world->getPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher.get());
    }
    // Runs even when group and mask are unchanged, because the shape or the entry's kind may not
    // be.
    RefreshPairs(e);
}

namespace {

// Offers every proxy whose bounds overlap one proxy's as a pair; the pair filter and the cache's own
// lookup keep out what is refused or known.
class PairOffer final : public btBroadphaseAabbCallback {
public:
    PairOffer(btOverlappingPairCache& cache, btBroadphaseProxy& proxy) : _cache(cache), _proxy(proxy) {}
    bool process(const btBroadphaseProxy* other) override {
        if (other != &_proxy) _cache.addOverlappingPair(&_proxy, const_cast<btBroadphaseProxy*>(other));
        return true;
    }

private:
    btOverlappingPairCache& _cache;
    btBroadphaseProxy& _proxy;
};

}  // namespace

void PhysicsState::RefreshPairs(Entry& e) {
    btBroadphaseProxy* proxy = e.inWorld ? e.object->getBroadphaseHandle() : nullptr;
    if (!proxy) return;
    // The pairs' collision algorithms were made for the old shape.
    btOverlappingPairCache& cache = *world->getPairCache();
    // Frees the algorithms but keeps the pairs; Bullet makes new ones for the current shape when
    // it next handles each pair.
    cache.cleanProxyFromPairs(proxy, dispatcher.get());
    // Must precede the overlap test below, which reads the proxy's bounds.
    world->updateSingleAabb(e.object.get());
    // The broadphase offers pairs only when bounds move; pairs the old flags refused are offered now.
    PairOffer offer(cache, *proxy);
    broadphase->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, offer);
}

}  // namespace detail

using detail::Entry;
using detail::EntryKind;
using detail::JointEntry;

namespace {
// The world last warned about, so each world without physics is warned about once.
const World* g_warnedFor = nullptr;
}

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<detail::PhysicsState>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

// Null means that there is no current world or that it has no physics installed; only the second
// case is logged. Callers must handle null.
PhysicsWorld* PhysicsWorld::Current() {
    World* world = World::Current();
    PhysicsWorld* physics = world ? world->GetSubsystem<PhysicsWorld>() : nullptr;
    if (!physics && world && g_warnedFor != world) {
        g_warnedFor = world;
        Log::Warning("No physics world is installed: rigid bodies, colliders and queries do nothing");
    }
    return physics;
}

Vec3 PhysicsWorld::Gravity() const { return _state->gravity; }

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _state->gravity = gravity;
    _state->world->setGravity(detail::ToBt(gravity));
    for (auto& e : _state->bodies) {
        RigidBody* body = e->body.Get();
        // Bodies asleep would otherwise rest on, whatever the new gravity is. Those that ignore
        // gravity are left asleep.
        if (body && body->IsDynamic() && body->UseGravity()) e->Rigid()->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error(Cat("IgnoreLayerCollision: layers ", layerA, " and ", layerB, " must be within 0-31"));
        return;
    }
    auto& m = _state->collisionMask;
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    if (ignore) {
        // Both rows are changed to keep the matrix symmetric: ignoring layers 2 and 5 clears bit 5
        // in row 2 and bit 2 in row 5.
        m[a] &= ~(1u << layerB);
        m[b] &= ~(1u << layerA);
    } else {
        m[a] |= 1u << layerB;
        m[b] |= 1u << layerA;
    }
    // Pairs already found were allowed by the old matrix.
    for (auto& e : _state->bodies) _state->Reinsert(*e);
    // Reinserting gives each proxy its new filter and drops its old pairs. This touches every
    // entry, so the call costs more the fuller the world is.
    for (auto& e : _state->singles) _state->Reinsert(*e);
    _state->syncNeeded = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // A layer out of range counts as not ignored, in line with the setter, which refuses it.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (_state->collisionMask[static_cast<std::size_t>(layerA)] & (1u << layerB)) == 0;
}

bool PhysicsWorld::QueriesHitTriggers() const { return _state->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { _state->queriesHitTriggers = hit; }

void PhysicsWorld::SyncTransforms() { _state->Sync(); }

// The order is fixed: scene changes must be in before the step, and poses must be written back
// before the second sync can move what hangs on the bodies. Contacts are delivered last, when the
// scene already shows the result of the step.
void PhysicsWorld::OnFixedStep(float dt) {
    auto& s = *_state;
    s.stepDt = dt;
    s.Sync();
    s.BeforeStep(dt);
    // With zero substeps Bullet advances by exactly dt in one step, instead of saving up time and
    // cutting it into fixed slices of its own.
    s.world->stepSimulation(dt, 0);
    s.CollectContacts();
    s.WriteBack();
    s.Sync();  // kinematic bodies and triggers riding on moved bodies follow before callbacks and queries
    s.DeliverContacts();
}

}  // namespace engine
