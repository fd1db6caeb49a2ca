// Ray casts, sphere casts and sphere overlaps against the synced world.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace detail {

// Measures from the origin to the farthest of the eight corners of the broadphase bounds. No point
// of a box lies farther away than its farthest corner, so a ray of this length leaves the bounds
// in whatever direction it points, even when it starts outside them. Bounds from (-1, -1, -1) to
// (1, 1, 1) with the origin at their centre give about 1.73 + 1 = 2.73.
float PhysicsState::UnlimitedLength(const btVector3& origin) const {
    btVector3 lo, hi;
    broadphase->getBroadphaseAabb(lo, hi);
    float farthest = 0;
    // Bits 0, 1 and 2 of the counter choose hi or lo for x, y and z: corner 5 (binary 101) is
    // (hi.x, lo.y, hi.z).
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(), (corner & 4) ? hi.z() : lo.z());
        farthest = std::max(farthest, (p - origin).length());
    }
    // The extra unit puts the end strictly past the farthest corner and keeps the length above
    // zero.
    return farthest + 1.0f;
}

namespace {

// Shared by the ray, sweep and overlap callbacks, so all of them apply the same rules. The casts
// leave skipContainingOrigin at true: a cast that starts inside a collider passes out through it
// and reports what lies beyond.
struct QueryFilter {
    std::uint32_t mask;
    bool hitTriggers;
    Vec3 origin;
    bool skipContainingOrigin = true;

    // The collider a hit on this object's child stands for, if the query may report it.
    Collider* Accept(const btCollisionObject* object, int childIndex) const {
        // Objects of this layer carry their Entry as user pointer; an object without one, such as
        // the overlap probe, is not reported.
        const auto* e = static_cast<const Entry*>(object->getUserPointer());
        if (!e) return nullptr;
        Collider* c = e->ColliderAt(childIndex);
        // Ids are handed out from 1, so 0 marks a collider that is not registered with the world.
        if (!c || c->Handle().id == 0) return nullptr;
        // Layer 3 is tested against mask bit 8 (1 << 3). The shift needs a layer within 0-31.
        if ((mask & (1u << c->Object().Layer())) == 0) return nullptr;
        if (c->IsTrigger() && !hitTriggers) return nullptr;
        if (skipContainingOrigin && c->ContainsPoint(origin)) return nullptr;
        return c;
    }
};

// For a compound shape Bullet passes the child's index in m_triangleIndex. Without shape info the
// result is -1, which Entry::ColliderAt answers only when the entry has a single child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Serves both ray queries: with keepAll set, accepted hits are appended to the sink, otherwise
// only the nearest is kept in closest. The sink may be null only when keepAll is false.
struct RayHits final : btCollisionWorld::RayResultCallback {
    RayHits(const QueryFilter& f, const btVector3& start, const btVector3& end, bool keepAll,
            std::vector<RaycastHit>* sink)
        : filter(f), from(start), to(end), all(keepAll), out(sink) {}

    // Layers are checked per collider in the result; a body's colliders may differ in layer.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    // The returned fraction tells Bullet how far along the ray it still has to look. A rejected
    // hit returns it unchanged, so colliders behind the rejected one are still found.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = filter.Accept(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!c) return m_closestHitFraction;
        btVector3 normal = r.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = r.m_collisionObject->getWorldTransform().getBasis() * normal;
        const float length = (to - from).length();
        RaycastHit hit;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        hit.normal = FromBt(normal.normalized());
        // The fraction runs from 0 at the start to 1 at the end: 0.25 on a ray of length 40 is a
        // distance of 10.
        hit.distance = r.m_hitFraction * length;
        hit.collider = c;
        if (all) {
            out->push_back(std::move(hit));
            // The closest fraction is not lowered here, since that would cut the ray short and
            // lose the hits farther on.
            return m_closestHitFraction;
        }
        if (r.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            closest = std::move(hit);
        }
        return m_closestHitFraction;
    }

    QueryFilter filter;
    btVector3 from, to;
    bool all;
    std::vector<RaycastHit>* out;
    RaycastHit closest;
};

struct SweepHit final : btCollisionWorld::ConvexResultCallback {
    SweepHit(const QueryFilter& f, const btVector3& start, const btVector3& end) : filter(f), from(start), to(end) {}
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = filter.Accept(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        // A hit farther than the best so far is dropped; one at an equal fraction replaces it.
        if (!c || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        btVector3 normal = r.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = r.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        m_closestHitFraction = r.m_hitFraction;
        found = true;
        // Despite its name, Bullet gives this point in world space, so it needs no transform.
        hit.point = FromBt(r.m_hitPointLocal);
        hit.normal = FromBt(normal.normalized());
        // This is how far the sphere's centre travels before touching, not the distance from the
        // origin to the contact point.
        hit.distance = r.m_hitFraction * (to - from).length();
        hit.collider = c;
        return m_closestHitFraction;
    }

    QueryFilter filter;
    btVector3 from, to;
    bool found = false;
    RaycastHit hit;
};

struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(const QueryFilter& f, std::vector<Collider*>& sink) : filter(f), out(sink) {}
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can report points for shapes that are near but still apart; a positive distance
        // means a gap. Zero, just touching, counts as overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe may come as either side of the pair. It is recognised by its missing user
        // pointer, and the child index must be taken from the other side.
        const bool probeFirst = w0->getCollisionObject()->getUserPointer() == nullptr;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = filter.Accept(other, probeFirst ? index1 : index0);
        // One collider can yield several contact points, so it is added only the first time.
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }

    QueryFilter filter;
    std::vector<Collider*>& out;
};

// An overlap reports what contains its centre too.
QueryFilter OverlapFilter(std::uint32_t mask, bool triggers) { return QueryFilter{mask, triggers, Vec3{}, false}; }

}  // namespace
}  // namespace detail

namespace {

bool Direction(Vec3 direction, Vec3& unit) {
    const float len = direction.Length();
    // Written as a negated comparison so that a NaN length fails too. On failure unit is left
    // untouched.
    if (!(len > 1e-12f) || !std::isfinite(len)) return false;
    unit = direction / len;
    return true;
}

// A negative, infinite or NaN limit means as far as the world's bounds reach. Zero stays zero, and
// the callers treat that as no hit. Call it after Sync, since the bounds must include objects that
// were just moved.
float Length(const detail::PhysicsState& s, Vec3 origin, float maxDistance) {
    if (!std::isfinite(maxDistance) || maxDistance < 0) return s.UnlimitedLength(detail::ToBt(origin));
    return maxDistance;
}

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, std::uint32_t layerMask) {
    auto& s = *_state;
    Vec3 unit;
    if (!Direction(direction, unit)) return false;
    s.Sync();
    const float length = Length(s, origin, maxDistance);
    if (length <= 0) return false;
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + unit * length);
    detail::RayHits cb(detail::QueryFilter{layerMask, s.queriesHitTriggers, origin}, from, to, false, nullptr);
    s.world->rayTest(from, to, cb);
    if (!cb.closest.collider) return false;
    // The caller's hit is written only on success, and may be null when just the answer matters.
    if (hit) *hit = cb.closest;
    return true;
}

void PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                              std::uint32_t layerMask) {
    auto& s = *_state;
    // Cleared before the early returns, so a bad direction or zero length leaves an empty list
    // rather than old hits.
    hits.clear();
    Vec3 unit;
    if (!Direction(direction, unit)) return;
    s.Sync();
    const float length = Length(s, origin, maxDistance);
    if (length <= 0) return;
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + unit * length);
    detail::RayHits cb(detail::QueryFilter{layerMask, s.queriesHitTriggers, origin}, from, to, true, &hits);
    s.world->rayTest(from, to, cb);
    // Hits arrive in the order Bullet visits the objects, not by distance.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                              std::uint32_t layerMask) {
    auto& s = *_state;
    Vec3 unit;
    // A radius of zero, below zero or NaN finds nothing.
    if (!Direction(direction, unit) || !(radius > 0)) return false;
    s.Sync();
    const float length = Length(s, origin, maxDistance);
    if (length <= 0) return false;
    btSphereShape sphere(radius);
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + unit * length);
    // The containing-origin rule looks at the sphere's centre only: a collider that the sphere
    // overlaps at the start without holding its centre is not filtered out.
    detail::SweepHit cb(detail::QueryFilter{layerMask, s.queriesHitTriggers, origin}, from, to);
    s.world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to), cb);
    if (!cb.found) return false;
    if (hit) *hit = cb.hit;
    return true;
}

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, std::uint32_t layerMask) {
    auto& s = *_state;
    found.clear();
    if (!(radius > 0)) return;
    s.Sync();
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it and its shape can live on the stack for the
    // length of this call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBt(center)));
    detail::Overlaps cb(detail::OverlapFilter(layerMask, s.queriesHitTriggers), found);
    s.world->contactTest(&probe, cb);
}

}  // namespace engine
