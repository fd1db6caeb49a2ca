#pragma once
// Surface properties of a collider. Two touching colliders use the product of their frictions
// and of their bouncinesses. A rigid body's colliders share the material of its first collider.

namespace engine {

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps all its speed
    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
