// Counts heap allocations, so it lives in a binary of its own.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace engine;

TEST(SteadyFrame, GatheringAndRecordingASteadySceneAllocatesNothing) {
    tests::RenderedWorld world;
    auto& cam = CreateObject("Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.SetPosition({0, 2, -10});
    cam.AddComponent<Camera>();
    CreateObject("Sun").AddComponent<Light>();
    // Long names, here and on the cubes, do not fit a string's inline buffer, so copying one while
    // gathering or recording would allocate and be counted.
    auto shared = MakeMaterial("Block with a long material name", ShaderKind::RimTint, Color::Red());
    for (int i = 0; i < 50; ++i) {
        auto& cube = CreateObject("A cube with a name past the short-string size");
        cube.SetPosition({static_cast<float>(i), 0, 0});
        cube.AddComponent<MeshRenderer>(PrimitiveType::Cube, shared);
    }
    CreateObject("Sky").AddComponent<SpriteRenderer>(Sprite{}, Color::Blue());
    auto& fx = CreateObject("Fx").AddComponent<ParticleSystem>();
    fx.rateOverTime = 60;
    // At 60 per second and half a second of life, about 30 particles are alive at once, below the
    // limit of 100. Particles are thus still born and dying while the count is taken.
    fx.startLifetime = 0.5f;
    fx.maxParticles = 100;
    auto& mover = CreateObject("Mover");
    mover.AddComponent<TrailRenderer>().maxPoints = 16;
    auto& line = CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 1, 1}, {2, 0, 2}});

    auto frame = [&](int i) {
        // Switches x between 0 and 1, so the mover travels one unit each frame.
        mover.SetPosition({static_cast<float>(i % 2), 0, 0});  // keeps the trail at its capacity
        RenderSystem::Get()->GetOverlay().Submit(OverlayQuad{});
        world.harness.Step();
    };
    // One second is twice the particle lifetime, so births and deaths have balanced before
    // counting starts.
    for (int i = 0; i < 60; ++i) frame(i);  // particles reach their steady count, buffers their size
    // The setup and warm-up may allocate freely; only the difference from here on is checked.
    const int before = tests::Allocations();
    for (int i = 60; i < 120; ++i) frame(i);
    EXPECT_EQ(tests::Allocations() - before, 0);
    // Fifty cubes and the sky sprite. Together with the particle check this proves that the
    // counted frames were not empty.
    EXPECT_EQ(world.null->LastFrame().objects.size(), 51u);
    EXPECT_GT(fx.ParticleCount(), 0);
}

}  // namespace
