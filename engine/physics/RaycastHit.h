#pragma once
// One hit of a ray or sphere cast.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;

    Collider* GetCollider() const { return collider.Get(); }
    SceneObject* Object() const;
    RigidBody* GetRigidBody() const;
};

}  // namespace engine
