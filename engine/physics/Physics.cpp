/*
 * Forwards each call to the world that PhysicsWorld::Current() returns at that moment and keeps no
 * state, so two calls may reach different worlds if the current one changes in between. The world
 * is looked up once per call and tested for null, which makes this the place where the fallback is
 * decided: a zero vector, false or an empty list. The RaycastHit methods take another path,
 * starting from the collider stored in the hit, and ask for no world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Vec3 Physics::Gravity() {
    const PhysicsWorld* p = PhysicsWorld::Current();
    return p ? p->Gravity() : Vec3{};
}
void Physics::SetGravity(Vec3 gravity) {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->SetGravity(gravity);
}
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    const PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->GetIgnoreLayerCollision(layerA, layerB);
}
bool Physics::QueriesHitTriggers() {
    const PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask) {
    PhysicsWorld* p = PhysicsWorld::Current();
    // The null hit pointer asks for a yes or no answer alone.
    return p && p->Raycast(origin, direction, nullptr, maxDistance, layerMask);
}
bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    PhysicsWorld* p = PhysicsWorld::Current();
    // With no world the call stops before hit is touched, so its old contents stay; read it only
    // after a true result.
    return p && p->Raycast(origin, direction, &hit, maxDistance, layerMask);
}
std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->RaycastAll(origin, direction, hits, maxDistance, layerMask);
    return hits;
}
bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask);
}
std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask) {
    std::vector<Collider*> found;
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->OverlapSphere(center, radius, found, layerMask);
    return found;
}
void Physics::SyncTransforms() {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->SyncTransforms();
}

SceneObject* RaycastHit::Object() const {
    Collider* c = collider.Get();
    return c ? &c->Object() : nullptr;
}

// Null can mean two things here: the hit has no collider to ask, or the collider belongs to no
// body.
RigidBody* RaycastHit::GetRigidBody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidBody() : nullptr;
}

}  // namespace engine
