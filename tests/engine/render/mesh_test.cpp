/*
 * Checks the geometry and pixel data that drawing starts from. The mesh tests measure the built-in
 * primitives for winding and size, then break copies of a handmade triangle one way at a time to
 * see IsValid refuse them. The texture test gives a buffer of the wrong length and expects a white
 * picture and a logged error in its place.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

TEST(Mesh, EveryPrimitiveIsValidClosedToItsNormalsAndWindsCounterClockwiseFromOutside) {
    for (const auto type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                            PrimitiveType::Plane, PrimitiveType::Quad}) {
        const auto mesh = Mesh::Primitive(type);
        SCOPED_TRACE(mesh->Name());
        EXPECT_EQ(mesh->Name(), PrimitiveName(type));
        ASSERT_TRUE(mesh->IsValid());
        ASSERT_FALSE(mesh->indices.empty());
        // Counts triangles that face the wrong way. With a = (0,0,0), b = (0,1,0), c = (1,0,0) and
        // normals along +z, the cross product is (0,0,-1) and its dot with the sum (0,0,3) is -3,
        // which is right. Zero counts as wrong too, so a triangle without area also fails.
        int wrong = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Vec3 a = mesh->vertices[mesh->indices[t]], b = mesh->vertices[mesh->indices[t + 1]], c = mesh->vertices[mesh->indices[t + 2]];
            // The three corner normals are added because they differ on curved shapes. The sum
            // needs no normalising, as only the sign of the dot product is used.
            const Vec3 n = mesh->normals[mesh->indices[t]] + mesh->normals[mesh->indices[t + 1]] + mesh->normals[mesh->indices[t + 2]];
            // Left-handed: a triangle that reads counter-clockwise from outside has b−a × c−a pointing inwards.
            wrong += Dot(Cross(b - a, c - a), n) >= 0 ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));  // shared
}

TEST(Mesh, PrimitiveSizesMatchTheirDocumentedExtent) {
    struct Case {
        PrimitiveType type;
        Vec3 extent;
    };
    for (const Case c : {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}}, Case{PrimitiveType::Capsule, {1, 2, 1}},
                         Case{PrimitiveType::Cylinder, {1, 2, 1}}, Case{PrimitiveType::Plane, {10, 0, 10}}, Case{PrimitiveType::Quad, {1, 1, 0}}}) {
        const auto mesh = Mesh::Primitive(c.type);
        // The bounds start inside out, so the first vertex replaces both ends on each axis.
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const Vec3 v : mesh->vertices) {
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v[i]);
                hi[i] = std::max(hi[i], v[i]);
            }
        }
        SCOPED_TRACE(mesh->Name());
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(hi[i] - lo[i], c.extent[i], 1e-3f);
    }
}

TEST(Mesh, GeneratedMeshesAreCheckedAndGetNormals) {
    Mesh m("Triangle");
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The same order that the primitives must have, so the computed normal points to the side from
    // which it reads counter-clockwise.
    m.indices = {0, 2, 1};
    EXPECT_TRUE(m.IsValid());
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), 3u);
    EXPECT_NEAR(m.normals[0].z, 1.0f, 1e-5f);  // 0-2-1 reads counter-clockwise seen from +z

    const auto version = m.Version();
    // A copy gets an Id of its own, so the two meshes can be told apart even while their contents
    // are equal.
    Mesh bad = m;
    EXPECT_NE(bad.Id(), m.Id());
    // With three vertices the highest valid index is 2.
    bad.indices = {0, 1, 3};
    EXPECT_FALSE(bad.IsValid());
    // Two indices do not make a whole triangle.
    bad.indices = {0, 1};
    EXPECT_FALSE(bad.IsValid());
    // The indices are made valid again first, so that the lone uv for three vertices is the only
    // reason left to refuse.
    bad.indices = {0, 1, 2};
    bad.uvs = {{0, 0}};
    EXPECT_FALSE(bad.IsValid());
    // Editing the copy must not mark the original as changed.
    EXPECT_EQ(m.Version(), version);
}

TEST(Texture, APixelBufferOfTheWrongSizeIsRefusedNotRead) {
    tests::LogCapture log;
    // A 4 by 4 texture needs 4 * 4 * 4 = 64 bytes, and 10 are given. The size still comes out as
    // 64, so reading the last pixel stays inside the buffer.
    const Texture t("Bad", 4, 4, std::vector<std::uint8_t>(10, 0));
    EXPECT_EQ(t.Pixels().size(), 64u);
    EXPECT_EQ(t.GetPixel(3, 3), Color::White());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad"));

    Texture ok("Ok", 2, 1);
    ok.SetPixel(1, 0, Color::Red());
    ok.SetPixel(5, 5, Color::Blue());  // outside: ignored
    EXPECT_EQ(ok.GetPixel(1, 0), Color::Red());
    EXPECT_EQ(ok.GetPixel(0, 0), Color::White());
}

}  // namespace
