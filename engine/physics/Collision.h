#pragma once
// What a collision callback receives. The contact list lives in the physics world's buffers:
// it is valid during the callback only (copy what you need to keep).
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

// The collider pointers are valid during the callback only.
struct ContactPoint {
    Vec3 point;                 // world space, midway between the two surfaces
    Vec3 normal;                // world space, pointing from the other collider towards this one
    float separation = 0;       // negative while the surfaces overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<RigidBody> rigidBody;    // the other collider's rigid body, null for a static collider
    Ref<SceneObject> object;     // the other collider's object
    Vec3 relativeVelocity;       // the other body's velocity minus this body's, at their centres
    std::span<const ContactPoint> contacts;  // empty on exit

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

}  // namespace engine
