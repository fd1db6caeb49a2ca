/*
 * Steps particle systems, trails and lines through a known number of frames and checks what is
 * alive, emitted and recorded. The frame counts stand for time at 60 frames a second, so 30 steps
 * are half a second. Most tests set the emission fields before the first step, because a system
 * starts playing by itself unless told otherwise. Live particles and the emitted total are checked
 * separately: the first falls as particles die, the second does not.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

// Member order matters: world has to exist before object is created in it.
struct ParticlesTest : ::testing::Test {
    tests::RenderedWorld world;
    SceneObject& object = CreateObject("Fx");

    // Leaves a burst at time 0 as the only source, in a system that plays for one second without
    // looping. The count and the lifetime are then exactly what the test passed in.
    ParticleSystem& Burst(int count, float lifetime) {
        auto& ps = object.AddComponent<ParticleSystem>();
        ps.rateOverTime = 0;
        ps.bursts = {{0, count}};
        ps.startLifetime = lifetime;
        ps.loop = false;
        ps.duration = 1;
        return ps;
    }
};

TEST_F(ParticlesTest, ABurstEmitsItsCountOnceAndTheParticlesDieAtTheirLifetime) {
    ParticleSystem& ps = Burst(25, 0.5f);
    world.harness.Step();
    EXPECT_EQ(ps.ParticleCount(), 25);
    EXPECT_EQ(world.null->LastFrame().effects.at(0).elementCount, 25);
    world.harness.Step(27);  // 28 frames = 0.467 s: still alive
    EXPECT_EQ(ps.ParticleCount(), 25);
    world.harness.Step(3);   // 31 frames > 0.5 s
    EXPECT_EQ(ps.ParticleCount(), 0);
    // The total stays at 25 after the particles have died, and shows that the burst did not fire a
    // second time.
    EXPECT_EQ(ps.EmittedCount(), 25);
    EXPECT_TRUE(world.null->LastFrame().effects.empty());
}

TEST_F(ParticlesTest, ANonLoopingSystemStopsPlayingAfterItsDurationAndALoopingOneBurstsEachCycle) {
    // A lifetime of ten seconds outlasts the test, so only the duration can end the playing.
    ParticleSystem& ps = Burst(3, 10);
    world.harness.Step(70);  // 1.17 s
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.EmittedCount(), 3);

    // Starts the counting again from zero: the nine expected below are three cycles of three,
    // without the three emitted before.
    ps.Clear();
    ps.loop = true;
    ps.Play();
    world.harness.Step(150);  // 2.5 s: cycles start at 0, 1 and 2 s
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.EmittedCount(), 9);
}

TEST_F(ParticlesTest, RateEmitsThatManyPerSecondAndStopEndsEmissionButNotTheLiveParticles) {
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.rateOverTime = 30;
    ps.startLifetime = 10;
    world.harness.Step(60);
    // One second at 30 per second; the tolerance of one allows for a fraction of a particle
    // carried over at the frame edge.
    EXPECT_NEAR(ps.EmittedCount(), 30, 1);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    const int live = ps.ParticleCount();
    // Half a second is far below the lifetime of ten, so a lower count here could only come from
    // Stop removing live particles.
    world.harness.Step(30);
    EXPECT_EQ(ps.ParticleCount(), live);
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticlesTest, EmitWorksWhileStoppedAndNeverExceedsTheMaximum) {
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.Stop();
    ps.maxParticles = 10;
    ps.Emit(4);
    EXPECT_EQ(ps.ParticleCount(), 4);
    // Four are alive and the limit is ten, so six of the hundred are added and the rest dropped.
    ps.Emit(100);
    EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST_F(ParticlesTest, ColourAndSizeFollowTheirCurvesOverLife) {
    ParticleSystem& ps = Burst(1, 1);
    ps.startSize = 2;
    ps.startColor = {1, 1, 1, 1};
    ps.colorOverLifetime = {true, {1, 0, 0, 1}, {0, 0, 1, 0}};
    ps.sizeOverLifetime = {true, 1.0f, 0.0f};
    world.harness.Step(31);  // about half its life
    ASSERT_EQ(ps.ParticleCount(), 1);
    const Particle& p = ps.Particles()[0];
    // The curves are checked against the particle's actual age, so the exact frame of its birth
    // does not matter. At t = 0.5 the size is 2 * 0.5 = 1 and the colour is (0.5, 0, 0.5, 0.5).
    const float t = p.age / p.lifetime;
    EXPECT_NEAR(t, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 2 * (1 - t), 1e-4f);
    EXPECT_NEAR(p.color.r, 1 - t, 1e-4f);
    EXPECT_NEAR(p.color.b, t, 1e-4f);
    EXPECT_NEAR(p.color.a, 1 - t, 1e-4f);
}

TEST_F(ParticlesTest, GravityPullsParticlesDownAndASeedRepeatsTheSameSpray) {
    auto run = [&](std::uint64_t seed) {
        // Each run has a world of its own, so the seed is the only thing that differs between
        // them.
        tests::RenderedWorld w;
        auto& ps = CreateObject("Fx").AddComponent<ParticleSystem>();
        ps.rateOverTime = 0;
        ps.bursts = {{0, 5}};
        ps.startSpeed = 2;  // upwards within the cone: without gravity every particle would be above 0.9 m
        ps.gravityModifier = 1;
        ps.randomSeed = seed;
        w.harness.Step(30);
        std::vector<Vec3> positions;
        for (const Particle& p : ps.Particles()) positions.push_back(p.position);
        return positions;
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // At speed 2 a particle climbs at most 2 * 0.5 = 1 m in that time, so the fall leaves it below
    // its starting height.
    for (const Vec3& p : a) EXPECT_LT(p.y, 0.0f);  // half a second of gravity takes off over 1.2 m
}

TEST_F(ParticlesTest, AZeroLengthLoopingCycleDoesNotHangTheFrame) {
    auto& ps = object.AddComponent<ParticleSystem>();
    // With no length, a loop that advances by the duration would not move on in time. The test
    // asks that the step returns and the particle limit holds, not for an exact count.
    ps.duration = 0;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 1}};
    ps.maxParticles = 50;
    world.harness.Step();
    EXPECT_LE(ps.ParticleCount(), 50);
}

TEST(TrailAndLine, ATrailKeepsPointsForItsTimeAndALineIsDrawnInWorldSpace) {
    tests::RenderedWorld world;
    auto& mover = CreateObject("Mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 0.2f;
    trail.minVertexDistance = 0.05f;
    // Steps of one unit are well over the minimum distance, so each frame adds a point. Six frames
    // take 0.1 s, less than the 0.2 s a point is kept.
    for (int i = 0; i < 6; ++i) {
        mover.SetPosition({static_cast<float>(i), 0, 0});
        world.harness.Step();
    }
    EXPECT_EQ(trail.Points().size(), 6u);
    // Twenty frames are 0.33 s, longer than the trail's time.
    world.harness.Step(20);  // standing still: old points fall away, the last stays until it is too old
    EXPECT_LE(trail.Points().size(), 1u);

    auto& holder = CreateObject("Line");
    holder.SetPosition({0, 10, 0});
    auto& line = holder.AddComponent<LineRenderer>();
    // The points are now relative to the holder at (0, 10, 0), which takes the last one from (1,
    // 1, 0) to (1, 11, 0).
    line.useWorldSpace = false;
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    std::vector<Vec3> world_points;
    line.WorldPositions(world_points);
    ASSERT_EQ(world_points.size(), 3u);
    EXPECT_EQ(world_points[2], (Vec3{1, 11, 0}));
    world.harness.Step();
    bool drawn = false;
    // Searches by name and kind instead of by place, since the trail may be recorded in the same
    // list.
    for (const DrawnEffect& e : world.null->LastFrame().effects) drawn |= e.object == "Line" && e.kind == EffectKind::Line && e.elementCount == 3;
    EXPECT_TRUE(drawn);
}

}  // namespace
