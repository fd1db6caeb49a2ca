#pragma once
// Static access to the current physics world, as game code uses it. Without a physics world
// installed, queries find nothing and settings are ignored (a warning is logged once per world).
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity,
                           std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                std::uint32_t layerMask = LayerMask::kAll);
    static void SyncTransforms();
};

}  // namespace engine
