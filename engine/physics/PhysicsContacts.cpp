// Contact events: overlapping pairs are collected after each step, diffed against the previous
// step's pairs, and delivered as enter, stay and exit callbacks.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/RigidBody.h"

namespace engine::detail {
namespace {

// Surfaces closer than this count as touching.
constexpr float kContactDistance = 0.01f;

// A pair is still deliverable while both colliders are in the world under the ids it was found with.
bool Live(const PairRecord& p) {
    const Collider* a = p.a.Get();
    const Collider* b = p.b.Get();
    return a && b && a->Handle().id == p.idA && b->Handle().id == p.idB;
}

enum class Phase { Enter, Stay, Exit };

const char* CallbackName(bool trigger, Phase phase) {
    if (trigger) return phase == Phase::Enter ? "OnTriggerEnter" : phase == Phase::Stay ? "OnTriggerStay" : "OnTriggerExit";
    return phase == Phase::Enter ? "OnCollisionEnter" : phase == Phase::Stay ? "OnCollisionStay" : "OnCollisionExit";
}

Vec3 VelocityOf(const Collider& c) {
    const Entry* e = c.Handle().entry;
    const RigidBody* rb = e ? e->body.Get() : nullptr;
    const Entry* be = rb ? rb->Handle().entry : nullptr;
    if (!be || rb->IsKinematic()) return {};
    return FromBt(be->Rigid()->getLinearVelocity());
}

}  // namespace

void PhysicsState::CollectContacts() {
    // Points of one manifold usually belong to one collider pair; they are kept together in
    // manifold order and only the pairs are sorted. Compound bodies can split a pair over several
    // manifolds; then the points are regrouped by a full sort.
    points.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const auto* e0 = static_cast<const Entry*>(manifold->getBody0()->getUserPointer());
        const auto* e1 = static_cast<const Entry*>(manifold->getBody1()->getUserPointer());
        if (!e0 || !e1) continue;
        const bool trigger = e0->kind == EntryKind::Trigger || e1->kind == EntryKind::Trigger;
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (pt.getDistance() > kContactDistance) continue;
            Collider* c0 = e0->ColliderAt(pt.m_index0);
            Collider* c1 = e1->ColliderAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const std::uint64_t id0 = c0->Handle().id;
            const std::uint64_t id1 = c1->Handle().id;
            if (id0 == 0 || id1 == 0) continue;
            // The normal on body 1 points from body 1 towards body 0.
            const Vec3 mid = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            const Vec3 normal = FromBt(pt.m_normalWorldOnB);
            PairPoint pp;
            pp.trigger = trigger;
            if (id0 < id1) {
                pp.idA = id0;
                pp.idB = id1;
                pp.point = ContactPoint{mid, normal, pt.getDistance(), c0, c1};
            } else {
                pp.idA = id1;
                pp.idB = id0;
                pp.point = ContactPoint{mid, -normal, pt.getDistance(), c1, c0};
            }
            points.push_back(pp);
        }
    }
    const auto samePair = [](const PairPoint& x, const PairPoint& y) {
        return x.idA == y.idA && x.idB == y.idB && x.trigger == y.trigger;
    };
    const auto group = [&] {
        current.clear();
        sortedPoints.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PairPoint& p = points[i];
            if (i == 0 || !samePair(points[i - 1], p)) {
                PairRecord r;
                r.idA = p.idA;
                r.idB = p.idB;
                r.trigger = p.trigger;
                r.a = p.point.thisCollider;
                r.b = p.point.otherCollider;
                r.firstPoint = sortedPoints.size();
                current.push_back(std::move(r));
            }
            sortedPoints.push_back(p.point);
            current.back().pointCount += 1;
        }
        std::sort(current.begin(), current.end());
    };
    group();
    bool split = false;
    for (std::size_t i = 1; i < current.size(); ++i) split = split || current[i - 1].SameKey(current[i]);
    if (!split) return;
    std::sort(points.begin(), points.end(), [](const PairPoint& x, const PairPoint& y) {
        if (x.idA != y.idA) return x.idA < y.idA;
        if (x.idB != y.idB) return x.idB < y.idB;
        return x.trigger < y.trigger;
    });
    group();
}

namespace {

struct Delivery {
    PhysicsState& state;

    // Calls the callback on every component of the collider's object and of its body's object.
    // Stops as soon as the pair stops being live (a collider was disabled or destroyed).
    bool ToSide(const PairRecord& pair, bool sideA, Phase phase, Vec3 relativeVelocity) {
        Collider& self = sideA ? *pair.a : *pair.b;
        Collider& other = sideA ? *pair.b : *pair.a;
        Collision collision;
        if (!pair.trigger) {
            collision.collider = &other;
            collision.rigidBody = other.AttachedRigidBody();
            collision.object = &other.Object();
            collision.relativeVelocity = relativeVelocity;
            if (phase != Phase::Exit) {
                // Points are stored as the first collider sees them; the second gets a flipped copy.
                const ContactPoint* stored = state.sortedPoints.data() + pair.firstPoint;
                if (sideA) {
                    collision.contacts = std::span<const ContactPoint>(stored, pair.pointCount);
                } else {
                    auto& side = state.sideBuffer;
                    side.clear();
                    for (std::size_t i = 0; i < pair.pointCount; ++i) {
                        ContactPoint cp = stored[i];
                        cp.normal = -cp.normal;
                        std::swap(cp.thisCollider, cp.otherCollider);
                        side.push_back(cp);
                    }
                    collision.contacts = std::span<const ContactPoint>(side.data(), side.size());
                }
            }
        }
        // Objects destroyed in a callback stay in memory until the end of the frame, so the
        // pointers may be checked for liveness for the rest of this delivery.
        SceneObject* targets[2] = {&self.Object(), nullptr};
        if (RigidBody* body = self.AttachedRigidBody(); body && &body->Object() != targets[0]) {
            targets[1] = &body->Object();
        }
        const char* name = CallbackName(pair.trigger, phase);
        for (SceneObject* o : targets) {
            for (int i = 0;; ++i) {
                if (!o || !o->IsAlive() || i >= o->ComponentCount()) break;
                Component& c = o->ComponentAt(i);
                if (!c.IsAlive()) continue;
                if (pair.trigger) {
                    World::Call(&c, name, [&] {
                        if (phase == Phase::Enter) c.OnTriggerEnter(other);
                        else if (phase == Phase::Stay) c.OnTriggerStay(other);
                        else c.OnTriggerExit(other);
                    });
                } else {
                    World::Call(&c, name, [&] {
                        if (phase == Phase::Enter) c.OnCollisionEnter(collision);
                        else if (phase == Phase::Stay) c.OnCollisionStay(collision);
                        else c.OnCollisionExit(collision);
                    });
                }
                if (!Live(pair)) return false;
            }
        }
        return true;
    }

    void Pair(const PairRecord& pair, Phase phase) {
        if (!Live(pair)) return;
        const Vec3 bMinusA = pair.trigger ? Vec3{} : VelocityOf(*pair.b) - VelocityOf(*pair.a);
        if (ToSide(pair, true, phase, bMinusA)) ToSide(pair, false, phase, -bMinusA);
    }
};

}  // namespace

void PhysicsState::DeliverContacts() {
    Delivery d{*this};
    // Both lists are sorted by key; walk them together.
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < previous.size()) {
        if (j >= previous.size() || (i < current.size() && current[i] < previous[j])) {
            d.Pair(current[i++], Phase::Enter);
        } else if (i >= current.size() || previous[j] < current[i]) {
            d.Pair(previous[j++], Phase::Exit);
        } else {
            d.Pair(current[i++], Phase::Stay);
            ++j;
        }
    }
    std::swap(previous, current);
    current.clear();
}

}  // namespace engine::detail
