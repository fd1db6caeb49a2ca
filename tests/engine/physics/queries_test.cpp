/*
 * Checks the static Physics queries and the layer rules against small scenes laid out mostly along
 * one axis. A test puts boxes into the world through the fixture, casts from the origin or near
 * it, and compares the name or distance of what was hit. A box is one unit wide unless a size is
 * given, so its near face lies 0.5 before its centre. Several tests change a transform or layer
 * and query with no step between, because queries must see such changes at once.
 */
#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/LogCapture.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vec3;

struct Queries : PhysicsScene {};

TEST_F(Queries, RayReportsTheFirstHitWithDistancePointAndNormal) {
    Box("Near", {5, 0, 0});
    Box("Far", {9, 0, 0});
    RaycastHit hit;
    // The direction is two units long, yet the distance comes out in world units: the near face of
    // the box at 5 gives 4.5, not half of it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.0f)) << "shorter than the distance";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no hit";
}

TEST_F(Queries, UnlimitedRaysReachFarColliders) {
    Box("Deep", {0, -900, 0});
    RaycastHit hit;
    // No maximum distance is passed. The top of the box is at -899.5, so from a height of 100 the
    // ray travels 999.5.
    ASSERT_TRUE(Physics::Raycast({0, 100, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 999.5f, 0.01);
}

TEST_F(Queries, ARayNeverReportsAColliderContainingItsOrigin) {
    // This box spans -2 to 2 on each axis, so the ray starts inside it and leaves through its
    // lower face without that counting as a hit.
    Box("Around", {0, 0, 0}, {4, 4, 4});
    Box("Beyond", {0, -6, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Beyond");
    auto all = Physics::RaycastAll({0, 0, 0}, {0, -1, 0});
    ASSERT_EQ(all.size(), 1u);
    auto& sphere = engine::CreateObject("Ball");
    sphere.SetPosition({0, 0, 20});
    sphere.AddComponent<engine::SphereCollider>(2.0f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 20}, {0, 0, 1}));
}

TEST_F(Queries, LayerTwoIsIgnoredByDefaultAndMasksSelectLayers) {
    auto& ignored = Box("Ignored", {3, 0, 0});
    ignored.SetLayer(engine::LayerMask::kIgnoreRaycastLayer);
    auto& eight = Box("Eight", {6, 0, 0});
    eight.SetLayer(8);
    Box("Default", {9, 0, 0});
    RaycastHit hit;
    // Without a mask the nearest box is passed over for its layer, and the one on layer 8 is hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Eight");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity, 1u << 0));
    EXPECT_EQ(hit.Object()->Name(), "Default");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity, engine::LayerMask::kAll));
    EXPECT_EQ(hit.Object()->Name(), "Ignored");
    // A layer changed by code is seen by the next query.
    eight.SetLayer(2);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Default");
}

TEST_F(Queries, RaycastAllIsSortedByDistance) {
    // Created out of order, so creation order cannot pass for distance order.
    Box("C", {9, 0, 0});
    Box("A", {3, 0, 0});
    Box("B", {6, 0, 0});
    const auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Object()->Name(), "A");
    EXPECT_EQ(all[1].Object()->Name(), "B");
    EXPECT_EQ(all[2].Object()->Name(), "C");
    // The near faces are at 2.5, 5.5 and 8.5, so a limit of 7 keeps two.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 7).size(), 2u);
}

TEST_F(Queries, TriggersAreHitOnlyWhenTheWorldSaysSo) {
    auto& zone = Box("Zone", {3, 0, 0});
    zone.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    Box("Wall", {6, 0, 0});
    RaycastHit hit;
    Physics::SetQueriesHitTriggers(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Zone");
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Wall");
}

TEST_F(Queries, MovedTransformsReachQueriesAtOnce) {
    auto& wall = Box("Wall", {5, 0, 0});
    RaycastHit hit;
    wall.SetPosition({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    wall.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "inactive objects are not in the world";
}

TEST_F(Queries, ALayerChangeAloneReachesTheNextQuery) {
    auto& wall = Box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall.SetLayer(2);  // ignored by queries; nothing moved
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall.SetLayer(0);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(Queries, AShapelessKinematicBodyMovedByCodeIsSeenWhereItWentOnceItHasACollider) {
    auto& post = engine::CreateObject("Post");
    Body(post).SetKinematic(true);
    Step(3);
    // The body has already been stepped at the origin. If the query still used that place once the
    // collider exists, the ray would start inside the box and miss; seen at 8, the near face is at
    // 7.5.
    post.SetPosition({0, 0, 8});
    Step(3);
    post.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3);
}

TEST_F(Queries, SphereCastAndOverlapSphere) {
    // The lower face is at 0.7: above a ray along the x axis, but within reach of a sphere of
    // radius 1.
    Box("Side", {5, 1.2f, 0});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.0f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Side");
    // The distance is how far the sphere's centre travels. It touches the edge at (4.5, 0.7) when
    // the centre is at 4.5 - sqrt(1 - 0.49), about 3.79.
    EXPECT_GT(hit.distance, 3.5f);
    EXPECT_LT(hit.distance, 4.6f);
    auto found = Physics::OverlapSphere({5, 0, 0}, 1.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Object().Name(), "Side");
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
}

TEST_F(Queries, LayerCollisionMatrix) {
    Physics::IgnoreLayerCollision(8, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 8));
    Physics::IgnoreLayerCollision(1, 4);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 1)) << "the matrix is symmetric";
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));

    auto& floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor.SetLayer(8);
    auto& ghost = Box("Ghost", {0, 2, 0});
    ghost.SetLayer(8);
    Body(ghost);
    auto& solid = Box("Solid", {5, 2, 0});
    Body(solid);
    // The floor's top is at 0. The solid box is on another layer than the floor, so it lands and
    // rests with its centre at 0.5.
    Step(60);
    EXPECT_LT(ghost.Position().y, -2) << "8 and 8 do not collide";
    EXPECT_NEAR(solid.Position().y, 0.5f, 0.05);
    Physics::IgnoreLayerCollision(8, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
}

// Uses no fixture, so the world has no physics subsystem. Adding components, applying a force,
// advancing a frame and casting a ray must all cope with that, and together they log just one
// warning.
TEST(PhysicsMissing, WithoutAPhysicsWorldComponentsAndQueriesDoNothingAfterOneWarning) {
    tests::LogCapture log;
    engine::World world;
    auto& o = engine::CreateObject("Crate");
    o.AddComponent<engine::BoxCollider>();
    auto& rb = o.AddComponent<engine::RigidBody>();
    rb.AddForce({1, 0, 0});
    world.AdvanceFrame(0.02f);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_EQ(rb.Velocity(), Vec3{});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No physics world"));
}

TEST_F(Queries, LayerNames) {
    EXPECT_EQ(engine::LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
    engine::LayerMask::SetLayerName(8, "Pieces");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Pieces"), 8);
    // Each name gives the bit of its layer: 256 for Pieces and 1 for Default.
    EXPECT_EQ(engine::LayerMask::GetMask({"Pieces", "Default"}), (1u << 8) | 1u);
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
}

}  // namespace
}  // namespace physics_test
