#pragma once
// A convex collider over a point cloud (the convex hull of the mesh's vertices).
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::vector<Vec3> vertices) { SetVertices(std::move(vertices)); }

    // Copies of the collider share the vertex list.
    const std::vector<Vec3>& Vertices() const;
    void SetVertices(std::vector<Vec3> vertices);

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    float Volume(Vec3 scale) const override;
    bool ContainsLocalPoint(Vec3 point, Vec3 scale) const override;

private:
    struct Plane {
        float a, b, c, d;
    };
    // The hull's face planes at the scale they were last needed for; containment tests are frequent.
    struct PlaneCache {
        Vec3 scale{-1, -1, -1};
        std::vector<Plane> planes;
    };
    const std::vector<Plane>& Planes(Vec3 scale) const;

    std::shared_ptr<const std::vector<Vec3>> _vertices;
    mutable PlaneCache _planes;
};

}  // namespace engine
