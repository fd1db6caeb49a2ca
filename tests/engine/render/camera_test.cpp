/*
 * Checks how Camera maps between world and screen, how lens settings shape that mapping, and which
 * camera counts as the main one. The 540 by 960 screen set up by RenderedWorld fixes most of the
 * expected numbers: its centre is (270, 480), y grows upward, and the z of a screen point is the
 * distance in front of the camera. No frame is rendered; a changed setting shows in the next call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraTest : ::testing::Test {
    tests::RenderedWorld world;
    SceneObject& object = CreateObject("Cam");
    Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraTest, WorldAndScreenPointsRoundTripFromAnyPose) {
    struct Pose {
        Vec3 position;
        Vec3 euler;
        float fov;
    };
    const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}, 60}, {{3, 5, -10}, {20, 0, 0}, 40}, {{-2, 1, 4}, {10, 135, 5}, 90}};
    const Vec3 screens[] = {{270, 480, 5}, {0, 0, 1}, {540, 960, 50}, {100, 800, 0.5f}};
    for (const Pose& p : poses) {
        object.SetPosition(p.position);
        object.SetEulerAngles(p.euler);
        camera.SetFieldOfView(p.fov);
        for (const Vec3 s : screens) {
            SCOPED_TRACE(testing::Message() << p.fov << " " << s.x << "," << s.y << "," << s.z);
            // Goes from screen to world and back, so the expected value is the input and no pose
            // needs worked-out coordinates. The tolerance for x and y is in pixels.
            ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(s)), s, 2e-2f);
        }
    }
}

TEST_F(CameraTest, ThePointAheadIsTheScreenCentreAndUpAndRightGoUpAndRight) {
    object.SetPosition({1, 2, 3});
    const Vec3 centre = camera.WorldToScreenPoint({1, 2, 13});
    ExpectNear(centre, {270, 480, 10});
    const Vec3 up = camera.WorldToScreenPoint({1, 3, 13});
    const Vec3 right = camera.WorldToScreenPoint({2, 2, 13});
    EXPECT_GT(up.y, centre.y);
    EXPECT_NEAR(up.x, centre.x, 1e-3f);
    EXPECT_GT(right.x, centre.x);
    // Behind the camera reads a negative distance.
    EXPECT_LT(camera.WorldToScreenPoint({1, 2, -5}).z, 0);
}

TEST_F(CameraTest, TheVerticalFieldOfViewSpansTheScreenHeight) {
    camera.SetFieldOfView(60);
    const float d = 10;
    // The field of view is the full angle, so half of it, 30 degrees, reaches from the centre to
    // the top edge.
    const float halfHeight = d * std::tan(30 * kDeg2Rad);
    ExpectNear(camera.WorldToScreenPoint({0, halfHeight, d}), {270, 960, d});
    ExpectNear(camera.WorldToScreenPoint({0, -halfHeight, d}), {270, 0, d});
}

TEST_F(CameraTest, APhysicalCameraWidensAsTheFocalLengthDrops) {
    camera.usePhysicalProperties = true;
    camera.sensorSize = {36, 24};
    camera.gateFit = GateFit::Horizontal;
    camera.SetFocalLength(50);
    // The sensor width fills the screen width: horizontal view 2·atan(18/50).
    const float halfWidth = std::tan(std::atan(18.0f / 50.0f));
    const float d = 10;
    // At a depth of 10, 0.36 * 10 = 3.6 units to the side lands on the right edge.
    EXPECT_NEAR(camera.WorldToScreenPoint({halfWidth * d, 0, d}).x, 540, 0.05f);
    const float fov50 = camera.FieldOfView();
    camera.SetFocalLength(40);
    EXPECT_GT(camera.FieldOfView(), fov50);

    camera.gateFit = GateFit::Vertical;
    camera.SetFocalLength(50);
    // With the vertical gate the sensor height decides: half of 24 over 50 gives about 27 degrees.
    EXPECT_NEAR(camera.FieldOfView(), 2 * std::atan(12.0f / 50.0f) * kRad2Deg, 1e-3f);
    // Setting a field of view on a physical camera moves the focal length to match.
    camera.SetFieldOfView(30);
    EXPECT_NEAR(camera.FocalLength(), 12.0f / std::tan(15 * kDeg2Rad), 1e-2f);
}

TEST_F(CameraTest, AZeroFocalLengthDoesNotBreakTheProjection) {
    camera.usePhysicalProperties = true;
    camera.SetFocalLength(0);
    // Zero is not kept, since the view angle comes from dividing by the focal length.
    EXPECT_GT(camera.FocalLength(), 0);
    const Vec3 p = camera.WorldToScreenPoint({0, 0, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughTheWorldPointShownThere) {
    object.SetPosition({0, 4, -8});
    object.SetEulerAngles({25, 10, 0});
    const Vec3 target{1.5f, 0.5f, 3};
    const Vec3 screen = camera.WorldToScreenPoint(target);
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(ray.direction.Length(), 1, 1e-4f);
    // The distance along the ray to its point nearest the target, which relies on the unit
    // direction checked above. That point equals the target only if the ray passes through it.
    const float along = Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-2f);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    // The fixture's own camera has no tag, so it does not count.
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& tagged = CreateObject("Tagged");
    tagged.SetTag("MainCamera");
    auto& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main.SetEnabled(true);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Made active again first, so the null below comes from destroying the object.
    tagged.SetActive(true);
    DestroyImmediate(tagged);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ATargetTextureSetsTheAspect) {
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{200, 100});
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // Screen points follow the texture and not the screen, so the centre is (100, 50).
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {100, 50, 5});
}

}  // namespace
