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
    std::shared_ptr<const std::vector<Vec3>> _vertices;
};

}  // namespace engine
