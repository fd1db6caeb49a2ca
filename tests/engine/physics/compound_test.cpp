/*
 * Checks bodies whose shape is made of several colliders on child objects, and the shapes
 * colliders give to ray queries. Adding, scaling, moving or disabling a collider must change the
 * centre of mass, the inertia and ray hits. Several tests change a collider and cast a ray with no
 * step between, so queries have to pick up pending changes by themselves.
 */
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::Vec3;

struct Compound : PhysicsScene {};

TEST_F(Compound, ChildCollidersJoinTheBodyAndShiftItsCentreOfMass) {
    auto& root = engine::CreateObject("Root");
    root.SetPosition({0, 20, 0});
    // The body comes before any collider exists; the child boxes added later must still find it
    // through their parent.
    auto& rb = Body(root, 2);
    rb.SetUseGravity(false);
    auto& a = root.CreateChild("A");
    a.AddComponent<engine::BoxCollider>();
    auto& b = root.CreateChild("B");
    b.SetLocalPosition({4, 0, 0});
    b.AddComponent<engine::BoxCollider>();
    EXPECT_EQ(a.GetComponent<engine::BoxCollider>()->AttachedRigidBody(), &rb);
    // Equal boxes at x = 0 and x = 4 balance halfway, at 2.
    EXPECT_NEAR(rb.CenterOfMass().x, 2, 1e-4);
    // Two unit cubes of mass 1 each, 2 from the centre: Iyy = 2·(1/6) + 2·1·2².
    EXPECT_NEAR(rb.InertiaTensor().y, 2.0f / 6 + 8, 1e-3);
}

TEST_F(Compound, GrowsWhileTheBodyFalls) {
    auto& root = engine::CreateObject("Blade");
    root.SetPosition({0, 100, 0});
    auto& rb = Body(root, 1);
    root.AddComponent<engine::BoxCollider>();
    Step(5);
    const float vy = rb.Velocity().y;
    auto& shaft = root.CreateChild("Shaft");
    auto& box = shaft.AddComponent<engine::BoxCollider>();
    for (int i = 1; i <= 10; ++i) {
        // Centre at i / 2 and height i keep the foot of the shaft at the root while its top
        // climbs: at i = 10 it spans 0 to 10.
        shaft.SetLocalPosition({0, i * 0.5f, 0});
        shaft.SetLocalScale({1, static_cast<float>(i), 1});
        Step();
    }
    EXPECT_LT(rb.Velocity().y, vy) << "still falling freely";
    // The shaft's centre ends at 5 and the root's box stays at 0, so passing 2 needs the shaft to
    // hold more than two fifths of the mass.
    EXPECT_GT(rb.CenterOfMass().y, 2) << "mass moved up the growing shaft";
    // A ray from above hits the top of the grown shaft, 10 above the root.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(root.Position() + Vec3{0, 30, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetCollider(), &box);
    EXPECT_NEAR(hit.point.y, root.Position().y + 10, 0.05);
    box.SetEnabled(false);
    // No step has run since the collider was disabled; the ray must already pass through to the
    // root's own box, whose top is 0.5 above its centre.
    ASSERT_TRUE(engine::Physics::Raycast(root.Position() + Vec3{0, 30, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, root.Position().y + 0.5f, 0.05) << "a disabled child leaves the shape";
    EXPECT_NEAR(rb.CenterOfMass().y, 0, 1e-3);
}

TEST_F(Compound, ZeroScaleIsClamped) {
    Ground();
    auto& root = engine::CreateObject("Body");
    root.SetPosition({0, 3, 0});
    Body(root);
    auto& child = root.CreateChild("Flat");
    // A flat y scale would give shapes without volume, and so a zero inertia to divide by. Three
    // collider types are tried together as each turns the scale into a size in its own way.
    child.SetLocalScale({0.8f, 0, 0.2f});
    child.AddComponent<engine::BoxCollider>();
    child.AddComponent<engine::CapsuleCollider>();
    child.AddComponent<engine::SphereCollider>();
    Step(120);
    // Catches a NaN pose, which a degenerate shape could bring in through its mass or contacts.
    EXPECT_TRUE(std::isfinite(root.Position().y));
    EXPECT_GT(root.Position().y, -0.5f) << "still lands on the ground";
}

TEST_F(Compound, StaticCollidersMovedByCodeTeleport) {
    auto& wall = Box("Wall", {0, 0, 0});
    wall.SetPosition({10, 0, 0});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // The wall's centre is at 10 and its near face half a unit closer. A ray that still saw the
    // old place would start inside the wall.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);
    wall.SetLocalScale({3, 1, 1});
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // Scaled to 3 wide, the wall reaches 1.5 from its centre, so the face moves to 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3);
}

TEST_F(Compound, ConvexMeshAndCapsuleShapes) {
    const std::vector<Vec3> tetra = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
    auto& mesh = engine::CreateObject("Mesh");
    mesh.AddComponent<engine::MeshCollider>(tetra);
    auto& capsule = engine::CreateObject("Capsule");
    capsule.SetPosition({0, 0, 10});
    capsule.AddComponent<engine::CapsuleCollider>(0.5f, 4.0f, engine::CapsuleCollider::Axis::X);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0.2f, 5, 0.2f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), &mesh);
    // The slanted face lies on x + y + z = 2, so above x = z = 0.2 the surface is at y = 1.6.
    EXPECT_NEAR(hit.point.y, 1.6f, 0.06);
    ASSERT_TRUE(engine::Physics::Raycast({1.2f, 5, 10}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), &capsule);
    // The capsule is 4 long in total and lies along x from -2 to 2. At 1.2 the ray meets the
    // straight part, whose top is one radius up; at 2.2 it misses, which shows the length includes
    // the round caps.
    EXPECT_NEAR(hit.point.y, 0.5f, 0.06);
    EXPECT_FALSE(engine::Physics::Raycast({2.2f, 5, 10}, {0, -1, 0}, hit)) << "past the capsule's end";
    EXPECT_TRUE(mesh.GetComponent<engine::MeshCollider>()->ContainsPoint({0.3f, 0.3f, 0.3f}));
    // Each coordinate is under 2, so a bounding box test would accept this point, but the sum of
    // 3.3 puts it beyond the slanted face.
    EXPECT_FALSE(mesh.GetComponent<engine::MeshCollider>()->ContainsPoint({1.5f, 1.5f, 0.3f}));
}

TEST_F(Compound, InstantiatedCopiesGetTheirOwnBodies) {
    auto& original = Box("Crate", {0, 10, 0});
    Body(original);
    auto& copy = engine::Instantiate(original);
    // Moved apart before the first step, since the copy starts out inside the original and the two
    // would push each other away.
    copy.SetPosition({5, 10, 0});
    Step(5);
    auto* a = original.GetComponent<engine::RigidBody>();
    auto* b = copy.GetComponent<engine::RigidBody>();
    EXPECT_LT(a->Object().Position().y, 10);
    EXPECT_LT(b->Object().Position().y, 10);
    EXPECT_NEAR(b->Object().Position().x, 5, 1e-4);
    // The copied collider must belong to the copied body; a link carried over from the original
    // would point at a.
    EXPECT_EQ(copy.GetComponent<engine::BoxCollider>()->AttachedRigidBody(), b);
}

}  // namespace
}  // namespace physics_test
