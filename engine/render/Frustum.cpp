/*
 * Builds six inward-facing, unit-length planes from a view-projection matrix, then rejects a
 * world-space sphere as soon as it lies fully behind one of them; SphereInWorld derives such a
 * sphere from local bounds.
 */
#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

namespace engine {

Frustum::Frustum(const Mat4& vp) {
    // Rows of the column-major matrix; clip space keeps -w <= x, y, z <= w.
    const auto row = [&](int r) { return Vec4{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
    const Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    const Vec4 planes[6] = {
        {w.x + x.x, w.y + x.y, w.z + x.z, w.w + x.w}, {w.x - x.x, w.y - x.y, w.z - x.z, w.w - x.w},
        {w.x + y.x, w.y + y.y, w.z + y.z, w.w + y.w}, {w.x - y.x, w.y - y.y, w.z - y.z, w.w - y.w},
        {w.x + z.x, w.y + z.y, w.z + z.z, w.w + z.w}, {w.x - z.x, w.y - z.y, w.z - z.z, w.w - z.w},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec4& p = planes[i];
        // Unit normals make Dot(normal, centre) + offset a distance in world units, which MayShow
        // can compare with a radius.
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // A degenerate plane (a broken projection) culls nothing.
        _planes[i] = length > 0 ? Plane{{p.x / length, p.y / length, p.z / length}, p.w / length} : Plane{{}, 1};
    }
}

bool Frustum::MayShow(Vec3 centre, float radius) const {
    for (const Plane& p : _planes) {
        if (Dot(p.normal, centre) + p.offset < -radius) return false;
    }
    return true;
}

WorldSphere SphereInWorld(const Mat4& model, Vec3 localCentre, float localRadius) {
    const auto column = [&](int c) { return Vec3{model.m[c][0], model.m[c][1], model.m[c][2]}.Length(); };
    // The longest axis column sets the growth: scale (1, 3, 2) turns radius 0.5 into 1.5.
    const float grow = std::max({column(0), column(1), column(2)});
    return {model.MultiplyPoint(localCentre), localRadius * grow};
}

}  // namespace engine
