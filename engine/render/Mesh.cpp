/*
 * Builds the primitive meshes and implements copying, bounds, validation and normal calculation
 * for Mesh. Round shapes come from Revolve, which spins a profile about the y axis, while boxes
 * and grids are laid out directly. All of them send their triangles through AddTriangle, which
 * fixes the winding from an outward direction, and RecalculateNormals relies on that same winding.
 * Primitive builds the whole set once and shares it. The bounding sphere is cached against the
 * mesh's version, so changes to the geometry must change the version too.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// One ring of a surface of revolution. Two points at the same place with different normals make a
// hard edge.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;  // (radial, y)
};

// Orients a triangle so it reads counter-clockwise on screen when seen from outside (left-handed space).
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    const Vec3 pa = mesh.vertices[a], pb = mesh.vertices[b], pc = mesh.vertices[c];
    const Vec3 n = Cross(pb - pa, pc - pa);
    // n is twice the triangle's area in length, so this drops slivers and also the zero-height
    // bands between doubled profile points.
    if (n.SqrLength() < 1e-14f) return;  // degenerate at a pole
    // The stored order has its cross product pointing against outward. For the quad facing -z,
    // corners (-.5,-.5), (.5,-.5), (.5,.5) give a cross product of +z, so they are kept as they
    // are.
    if (Dot(n, outward) > 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Grows the three arrays together, which keeps them the same length as IsValid demands.
void AddVertex(Mesh& mesh, Vec3 p, Vec3 n, Vec2 uv) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv);
}

// A surface of revolution about y from a profile running top to bottom.
Mesh Revolve(const char* name, const std::vector<ProfilePoint>& profile, int segments) {
    // The profile needs at least two points, because v divides by rings - 1.
    Mesh mesh(name);
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        const ProfilePoint& p = profile[static_cast<std::size_t>(r)];
        // The seam column is made twice, at u = 0 and u = 1, so the texture doesn't run backwards
        // across the last segment. 24 segments therefore give 25 vertices per ring.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(a), sz = std::sin(a);
            AddVertex(mesh, {p.radius * cx, p.y, p.radius * sz}, Vec3{p.normal.x * cx, p.normal.y, p.normal.x * sz}.Normalized(),
                      {static_cast<float>(s) / static_cast<float>(segments), 1.0f - static_cast<float>(r) / static_cast<float>(rings - 1)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto i0 = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            const std::uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            // Only the sign of its dot product is used, so the sum needs no normalising.
            const Vec3 outward = (mesh.normals[i0] + mesh.normals[i1] + mesh.normals[i2] + mesh.normals[i3]);
            AddTriangle(mesh, i0, i2, i1, outward);
            AddTriangle(mesh, i1, i2, i3, outward);
        }
    }
    return mesh;
}

std::vector<ProfilePoint> SphereProfile(float centreTop, float centreBottom, int halfRings) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= halfRings; ++i) {  // top hemisphere, pole to equator
        const float lat = kPi * 0.5f * (1.0f - static_cast<float>(i) / static_cast<float>(halfRings));
        out.push_back({0.5f * std::cos(lat), centreTop + 0.5f * std::sin(lat), {std::cos(lat), std::sin(lat)}});
    }
    // For a sphere both centres coincide and the equator is already there, so it is skipped: 8
    // half rings give 9 + 8 = 17 points. A capsule keeps both equators, 18 points, and the band
    // between them is its straight side.
    for (int i = (centreTop == centreBottom) ? 1 : 0; i <= halfRings; ++i) {  // bottom hemisphere
        const float lat = -kPi * 0.5f * static_cast<float>(i) / static_cast<float>(halfRings);
        out.push_back({0.5f * std::cos(lat), centreBottom + 0.5f * std::sin(lat), {std::cos(lat), std::sin(lat)}});
    }
    return out;
}

Mesh MakeBox() {
    Mesh mesh("Cube");
    struct Face {
        Vec3 n, up;
    };
    const std::array<Face, 6> faces{{{{0, 0, -1}, {0, 1, 0}},
                                     {{0, 0, 1}, {0, 1, 0}},
                                     {{1, 0, 0}, {0, 1, 0}},
                                     {{-1, 0, 0}, {0, 1, 0}},
                                     {{0, 1, 0}, {0, 0, 1}},
                                     {{0, -1, 0}, {0, 0, -1}}}};
    for (const Face& f : faces) {
        // For the face n = (0,0,-1) with up = (0,1,0) this gives (1,0,0). Each face has four
        // vertices of its own, 24 in all, so normals and uvs don't blend over the edges.
        const Vec3 u = Cross(f.up, -f.n);  // right, seen from outside
        const Vec3 c = f.n * 0.5f;
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        AddVertex(mesh, c - u * 0.5f - f.up * 0.5f, f.n, {0, 0});
        AddVertex(mesh, c + u * 0.5f - f.up * 0.5f, f.n, {1, 0});
        AddVertex(mesh, c + u * 0.5f + f.up * 0.5f, f.n, {1, 1});
        AddVertex(mesh, c - u * 0.5f + f.up * 0.5f, f.n, {0, 1});
        AddTriangle(mesh, base, base + 1, base + 2, f.n);
        AddTriangle(mesh, base, base + 2, base + 3, f.n);
    }
    return mesh;
}

// Centred on the origin, facing up when horizontal and towards -z otherwise. Size 10 with 10 cells
// spans -5 to 5 with 11 × 11 = 121 vertices and 200 triangles.
Mesh MakeGrid(const char* name, float size, int cells, bool horizontal) {
    Mesh mesh(name);
    const Vec3 n = horizontal ? Vec3{0, 1, 0} : Vec3{0, 0, -1};
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cells), v = static_cast<float>(j) / static_cast<float>(cells);
            const float a = (u - 0.5f) * size, b = (v - 0.5f) * size;
            AddVertex(mesh, horizontal ? Vec3{a, 0, b} : Vec3{a, b, 0}, n, {u, v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(cells + 1);
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const auto i0 = static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            AddTriangle(mesh, i0, i0 + 1, i0 + stride + 1, n);
            AddTriangle(mesh, i0, i0 + stride + 1, i0 + stride, n);
        }
    }
    return mesh;
}

Mesh Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return MakeBox();
        case PrimitiveType::Sphere: return Revolve("Sphere", SphereProfile(0, 0, 8), 24);
        case PrimitiveType::Capsule: return Revolve("Capsule", SphereProfile(0.5f, -0.5f, 8), 24);
        case PrimitiveType::Cylinder:
            // Each rim is listed twice, with a cap normal and a side normal, to keep the edge
            // sharp. The empty bands between the doubles are dropped in AddTriangle.
            return Revolve("Cylinder",
                           {{0, 1, {0, 1}}, {0.5f, 1, {0, 1}}, {0.5f, 1, {1, 0}}, {0.5f, -1, {1, 0}}, {0.5f, -1, {0, -1}}, {0, -1, {0, -1}}},
                           24);
        case PrimitiveType::Plane: return MakeGrid("Plane", 10, 10, true);
        case PrimitiveType::Quad: return MakeGrid("Quad", 1, 1, false);
    }
    // Reached only for a value outside the enum; PrimitiveName falls back to the cube in the same
    // way.
    return MakeBox();
}

}  // namespace

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Cube";
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // The first call builds all six, guarded by the language's static initialisation; later calls
    // share the same meshes. The enum's values must run from 0 to 5, as they are both cast from
    // the loop counter and used as the index.
    static const std::array<std::shared_ptr<const Mesh>, 6> primitives = [] {
        std::array<std::shared_ptr<const Mesh>, 6> all;
        for (int i = 0; i < 6; ++i) all[static_cast<std::size_t>(i)] = std::make_shared<const Mesh>(Build(static_cast<PrimitiveType>(i)));
        return all;
    }();
    return primitives[static_cast<std::size_t>(type)];
}

std::uint64_t Mesh::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Copies geometry and name only. The cached bounds and the version aren't taken over, so the copy
// works out its own sphere.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), normals(other.normals), uvs(other.uvs), colors(other.colors), indices(other.indices),
      _name(other._name) {}

Mesh& Mesh::operator=(const Mesh& other) {
    // Self-assignment changes nothing, so it returns before MarkChanged().
    if (this == &other) return *this;
    vertices = other.vertices;
    normals = other.normals;
    uvs = other.uvs;
    colors = other.colors;
    indices = other.indices;
    _name = other._name;
    MarkChanged();
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : vertices(std::move(other.vertices)), normals(std::move(other.normals)), uvs(std::move(other.uvs)),
      colors(std::move(other.colors)), indices(std::move(other.indices)), _name(std::move(other._name)) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    vertices = std::move(other.vertices);
    normals = std::move(other.normals);
    uvs = std::move(other.uvs);
    colors = std::move(other.colors);
    indices = std::move(other.indices);
    _name = std::move(other._name);
    MarkChanged();
    return *this;
}

// Takes the centre of the bounding box and the distance to the farthest vertex, which encloses
// everything but isn't always the smallest sphere. The unit cube gives centre 0 and radius √0.75 ≈
// 0.866; a mesh without vertices gives radius 0 at the origin.
Mesh::Sphere Mesh::BoundingSphere() const {
    if (_boundsVersion == _version) return _bounds;
    Vec3 lo{}, hi{};
    if (!vertices.empty()) lo = hi = vertices.front();
    for (const Vec3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    _bounds.centre = (lo + hi) * 0.5f;
    float radius2 = 0;
    for (const Vec3& v : vertices) radius2 = std::max(radius2, (v - _bounds.centre).SqrLength());
    _bounds.radius = std::sqrt(radius2);
    _boundsVersion = _version;
    return _bounds;
}

bool Mesh::IsValid() const {
    const std::size_t n = vertices.size();
    if (indices.size() % 3 != 0) return false;
    // An empty array means the attribute is absent; a filled one needs an entry for each vertex.
    if (!normals.empty() && normals.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    for (const std::uint32_t i : indices) {
        if (i >= n) return false;
    }
    return true;
}

void Mesh::RecalculateNormals() {
    // Sized before the check, so an old normals array of the wrong length can't make IsValid fail.
    normals.assign(vertices.size(), Vec3{});
    if (!IsValid()) return;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // Triangles wind counter-clockwise on screen from outside, so the outward face normal is c×b.
        const Vec3 n = Cross(vertices[c] - vertices[a], vertices[b] - vertices[a]);
        // The cross product isn't normalised, so larger faces weigh more: a triangle of area 2
        // adds a length of 4, one of area 0.5 a length of 1. Vertices shared between faces come
        // out smooth, split ones stay flat.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex no triangle uses, or whose face normals cancel out, has no direction to normalise
    // and gets up instead.
    for (Vec3& n : normals) n = n.SqrLength() > 0 ? n.Normalized() : Vec3::Up();
    MarkChanged();
}

}  // namespace engine
