#pragma once
// The six planes of what a camera sees, from its view-projection matrix, for culling by bounding sphere.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    // True unless the sphere lies wholly outside one of the planes (so it may show).
    bool MayShow(Vec3 centre, float radius) const;

private:
    struct Plane {
        Vec3 normal;  // pointing inside
        float offset = 0;
    };
    std::array<Plane, 6> _planes{};
};

// The world-space sphere around a mesh drawn with a model matrix.
struct WorldSphere {
    Vec3 centre;
    float radius = 0;
};
WorldSphere SphereInWorld(const Mat4& model, Vec3 localCentre, float localRadius);

}  // namespace engine
