// The four collider shapes: Bullet shape, volume and point containment at a given scale.
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// The absolute value lets mirrored (negative) scales work, and the floor keeps a zero size or
// scale from producing a degenerate shape.
float Extent(float v) { return std::max(std::fabs(v), kMinimumColliderExtent); }

// Bullet keeps a margin inside convex shapes; it must stay well below the smallest extent.
float MarginFor(float smallestExtent) { return std::min(0.04f, smallestExtent * 0.2f); }

}  // namespace

// Box.
void BoxCollider::SetSize(Vec3 size) {
    if (_size == size) return;
    _size = size;
    // The new size is stored before ShapeChanged(), so whatever that call sets off reads the new
    // value. The other shape setters keep the same order.
    ShapeChanged();
}

Vec3 BoxCollider::HalfExtents(Vec3 scale) const {
    // A size of 2 with scale -3 gives 2 * -3 * 0.5 = -3, which Extent() turns into a half extent
    // of 3.
    return {Extent(_size.x * scale.x * 0.5f), Extent(_size.y * scale.y * 0.5f), Extent(_size.z * scale.z * 0.5f)};
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 scale) const {
    const Vec3 h = HalfExtents(scale);
    auto shape = std::make_unique<btBoxShape>(detail::ToBt(h));
    // Bullet takes a box's margin from the inside, so the outer size stays the same. A smallest
    // half extent of 0.1 gives a margin of 0.02 instead of the usual 0.04.
    shape->setMargin(MarginFor(std::min({h.x, h.y, h.z})));
    return shape;
}

float BoxCollider::Volume(Vec3 scale) const {
    const Vec3 h = HalfExtents(scale);
    return 8 * h.x * h.y * h.z;
}

// The point is relative to the box's centre and already in scaled units, because it is compared
// with scaled half extents. Points on a face count as inside.
bool BoxCollider::ContainsLocalPoint(Vec3 p, Vec3 scale) const {
    const Vec3 h = HalfExtents(scale);
    return std::fabs(p.x) <= h.x && std::fabs(p.y) <= h.y && std::fabs(p.z) <= h.z;
}

// Sphere.
void SphereCollider::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(Vec3 scale) const {
    // A sphere cannot be stretched, so the largest scale component wins: radius 0.5 at scale
    // (1,2,3) becomes 1.5.
    return Extent(_radius * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(Vec3 scale) const {
    const float r = ScaledRadius(scale);
    return 4.0f / 3.0f * kPi * r * r * r;
}

bool SphereCollider::ContainsLocalPoint(Vec3 p, Vec3 scale) const {
    const float r = ScaledRadius(scale);
    return p.SqrLength() <= r * r;
}

// Capsule.
void CapsuleCollider::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    if (_height == height) return;
    _height = height;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(Axis direction) {
    if (_direction == direction) return;
    _direction = direction;
    ShapeChanged();
}

// The height includes both caps, so the radius is taken off each half to leave the segment between
// the cap centres. With direction Y, radius 0.5, height 2 and scale (1,3,2), the radius is 0.5 * 2
// = 1 and the half segment 6 * 0.5 - 1 = 2. A height under twice the radius gives a half segment
// of 0, which is a sphere.
CapsuleCollider::Scaled CapsuleCollider::ScaledSize(Vec3 scale) const {
    // The enum value doubles as a vector index, so the order of Axis must match x, y, z.
    const int axis = static_cast<int>(_direction);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = Extent(_radius * across);
    const float half = std::max(std::fabs(_height * along) * 0.5f - radius, 0.0f);
    return {radius, half};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const {
    const Scaled s = ScaledSize(scale);
    switch (_direction) {
        // Bullet's capsule height is the distance between the cap centres, not the full height,
        // hence twice the half segment.
        case Axis::X: return std::make_unique<btCapsuleShapeX>(s.radius, 2 * s.halfSegment);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(s.radius, 2 * s.halfSegment);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfSegment);
}

float CapsuleCollider::Volume(Vec3 scale) const {
    const Scaled s = ScaledSize(scale);
    // This is a cylinder plus the two caps, which together make one whole sphere.
    return kPi * s.radius * s.radius * (2 * s.halfSegment + 4.0f / 3.0f * s.radius);
}

bool CapsuleCollider::ContainsLocalPoint(Vec3 p, Vec3 scale) const {
    const Scaled s = ScaledSize(scale);
    const int axis = static_cast<int>(_direction);
    Vec3 q{};  // nearest point on the capsule's segment
    q[axis] = std::clamp(p[axis], -s.halfSegment, s.halfSegment);
    return (p - q).SqrLength() <= s.radius * s.radius;
}

// Convex mesh.
const std::vector<Vec3>& MeshCollider::Vertices() const {
    // A static empty list gives the returned reference something lasting to refer to when no
    // vertices are set.
    static const std::vector<Vec3> kNone;
    return _vertices ? *_vertices : kNone;
}

void MeshCollider::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::make_shared<const std::vector<Vec3>>(std::move(vertices));
    // Planes() recognises its cache by scale alone, so without this reset new vertices at the same
    // scale would be tested against the old planes.
    _planes = PlaneCache{};
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vec3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point; recalcLocalAabb() does it once
    // below and must run before getAabb().
    for (const Vec3& v : Vertices()) hull->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
    if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
    hull->recalcLocalAabb();
    btVector3 lo, hi;
    hull->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    const float smallest = std::max(std::min({size.x(), size.y(), size.z()}) * 0.5f, kMinimumColliderExtent);
    // A hull's margin lies outside its points, so keep it thin.
    hull->setMargin(std::min(0.005f, smallest * 0.2f));
    return hull;
}

float MeshCollider::Volume(Vec3 scale) const {
    // The bounding box stands in for the hull's volume when sharing mass between colliders.
    if (Vertices().empty()) return 0;
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vec3 lo = Vertices()[0], hi = Vertices()[0];
    for (const Vec3& v : Vertices()) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    const Vec3 d = hi - lo;
    return Extent(d.x * scale.x) * Extent(d.y * scale.y) * Extent(d.z * scale.z);
}

// Holds the planes of one scale at a time. The returned reference points into that cache, so a
// call with another scale or SetVertices() changes its contents. The early returns leave an empty
// list stored under the scale, so a hull that yields no planes is not built again for it.
const std::vector<MeshCollider::Plane>& MeshCollider::Planes(Vec3 scale) const {
    if (_planes.scale == scale) return _planes.planes;
    _planes.scale = scale;
    _planes.planes.clear();
    btConvexHullShape hull;
    for (const Vec3& v : Vertices()) hull.addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
    // Fewer than four points cannot enclose a volume.
    if (hull.getNumPoints() < 4) return _planes.planes;
    hull.recalcLocalAabb();
    hull.setMargin(0);
    if (!hull.initializePolyhedralFeatures()) return _planes.planes;
    const btConvexPolyhedron* poly = hull.getConvexPolyhedron();
    if (!poly) return _planes.planes;
    for (int i = 0; i < poly->m_faces.size(); ++i) {
        const btFace& f = poly->m_faces[i];
        _planes.planes.push_back({f.m_plane[0], f.m_plane[1], f.m_plane[2], f.m_plane[3]});
    }
    return _planes.planes;
}

bool MeshCollider::ContainsLocalPoint(Vec3 p, Vec3 scale) const {
    // Inside the hull when on the inner side of every face plane; a flat hull contains nothing.
    const auto& planes = Planes(scale);
    // Without this test an empty list would skip the loop and report every point as inside.
    if (planes.empty()) return false;
    for (const Plane& f : planes) {
        // Face normals point outwards, so a positive result is outside. For the face x = 1 the
        // plane is (1,0,0,-1): x = 0.5 gives -0.5 and passes, x = 1.5 gives 0.5 and fails. The
        // tolerance accepts points on the face despite rounding.
        if (f.a * p.x + f.b * p.y + f.c * p.z + f.d > 1e-5f) return false;
    }
    return true;
}

}  // namespace engine
