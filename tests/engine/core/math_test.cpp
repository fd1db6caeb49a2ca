#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace {
using engine::Mat4;
using engine::Quat;
using engine::Vec3;

TEST(Math, RotationOrderIsZThenXThenY) {
    const Quat q = Quat::Euler(90, 90, 0);
    // z first (none), then x: forward goes down; then y: down stays down.
    const Vec3 f = q * Vec3::Forward();
    EXPECT_NEAR(f.y, -1, 1e-5);
    const Quat r = Quat::Euler(0, 90, 90);
    // z first: right goes up; x none; y: up stays up.
    const Vec3 v = r * Vec3::Right();
    EXPECT_NEAR(v.y, 1, 1e-5);
}

TEST(Math, MatrixInverseUndoesTrs) {
    const Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 3, 4});
    const Vec3 p{0.5f, -1, 2};
    const Vec3 back = m.Inverse().MultiplyPoint(m.MultiplyPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_NEAR(back.z, p.z, 1e-4);
}

TEST(Math, LookRotationPointsForward) {
    const Quat q = Quat::LookRotation({1, 0, 0});
    const Vec3 f = q * Vec3::Forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(engine::Angle(Quat::Identity(), Quat::Euler(0, 45, 0)), 45, 1e-3);
}
}  // namespace
