// Frame cost of 3,000 cubes: on the OpenGL ES device in a 540 × 960 window (software GL under Xvfb here)
// and on the null device, each against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/app/SdlWindowDriver.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace engine;

constexpr int kCubes = 3000;
constexpr double kBudgetMs = 1000.0 / 60.0;

// Blocks of cubes as a level lays them out: rows stepping away from the camera, a few shared materials.
void BuildCubes() {
    auto& cam = CreateObject("Main Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.SetPosition({0, 12, -18});
    cam.SetEulerAngles({30, 0, 0});
    cam.AddComponent<Camera>();
    CreateObject("Sun").AddComponent<Light>();
    cam.GetComponent<Camera>()->farClipPlane = 200;
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 20;
    RenderSettings::fogEndDistance = 80;
    MaterialPtr materials[8];
    for (int m = 0; m < 8; ++m) {
        const float t = static_cast<float>(m) / 7.0f;
        materials[m] = MakeMaterial(Cat("Block", m), ShaderKind::RimTint, {1 - t, 0.4f, t, 1});
    }
    for (int i = 0; i < kCubes; ++i) {
        auto& cube = CreateObject("Cube");
        const int x = i % 30, y = (i / 30) % 10, z = i / 300;
        cube.SetPosition({static_cast<float>(x) * 0.6f - 9, static_cast<float>(y) * 0.6f, static_cast<float>(z) * 4.0f});
        cube.SetLocalScale({0.5f, 0.5f, 0.5f});
        cube.AddComponent<MeshRenderer>(PrimitiveType::Cube, materials[y % 8]);
    }
}

void ReportAgainstBudget(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Frame time over the 16.7 ms budget: below 1 fits.
    state.counters["budget_used"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetMs / 1000.0,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cubes"] = kCubes;
}

void BM_GlesDevice_3000Cubes_540x960(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display: run under xvfb-run");
        for (auto _ : state) {
        }
        return;
    }
    Log::SetConsole(false);
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        for (auto _ : state) {
        }
        return;
    }
    {
        World world;
        // Without vsync the window sleeps out the rest of each 60 fps frame; the frame's cost is
        // measured without that wait, so this world has no frame rate target.
        Time::SetTargetFrameRate(0);
        auto device = std::make_unique<GlesRenderDevice>();
        GlesRenderDevice* gles = device.get();
        world.AddSubsystem(std::make_unique<RenderSystem>(std::move(device)));
        BuildCubes();
        float dt = 0;
        for (int i = 0; i < 3; ++i) {  // uploads and starts
            window->BeginFrame(dt);
            world.AdvanceFrame(1.0f / 60.0f);
            window->EndFrame();
        }
        for (auto _ : state) {
            window->BeginFrame(dt);
            world.AdvanceFrame(1.0f / 60.0f);
            window->EndFrame();  // presents, so the frame is really drawn
        }
        ReportAgainstBudget(state);
        state.counters["draw_calls"] = gles->LastDrawCalls();
    }
    Log::SetConsole(true);
}
BENCHMARK(BM_GlesDevice_3000Cubes_540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_NullDevice_3000Cubes(benchmark::State& state) {
    Log::SetConsole(false);
    Screen::SetSize(540, 960);
    {
        World world;
        world.AddSubsystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderDevice>()));
        BuildCubes();
        for (int i = 0; i < 3; ++i) world.AdvanceFrame(1.0f / 60.0f);
        for (auto _ : state) world.AdvanceFrame(1.0f / 60.0f);
        ReportAgainstBudget(state);
    }
    Log::SetConsole(true);
}
BENCHMARK(BM_NullDevice_3000Cubes)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
