// Per-frame cost (logic and physics, headless) while a blade sweeps through a block of cubes, at each
// size of --cubes (1,000 and 2,000 by default), and how the sweep's cost grows with the cube count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/SizeSlope.h"
#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/content/CubeBlocks.h"
#include "game/content/SoundRig.h"
#include "game/cutting/CuttingLevelProgress.h"
#include "game/ui/LevelProgressSliderInfo.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"

namespace {

constexpr int SweepFrames = 120;
constexpr int kColumns = 40;

bench::SizeCosts g_costs;

struct SweepScene {
    explicit SweepScene(int cubes) {
        unsetenv("FASTLANE_DISTRIBUTION");
        harness.GetWorld().AddSubsystem(std::make_unique<engine::PhysicsWorld>());
        harness.GetWorld().AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
        // Cut pieces pass through each other, as every level sets it.
        engine::Physics::IgnoreLayerCollision(8, 8);
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        auto& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        engine::CreateObject("GameManager").AddComponent<game::level::CuttingLevelProgress>();
        engine::CreateObject("ProgressSlider").AddComponent<game::ui::LevelProgressSliderInfo>();
        game::content::BuildSoundRig();
        game::content::BlockColours();
        // 40 columns, as many rows as the size needs, standing in front of the blade's foot.
        game::content::CubeBlock("Block", {.shape = game::content::BlockShape::Wall, .columns = kColumns, .rows = cubes / kColumns},
                                 {2, 0, 0});

        // The blade: a long "Player" box hinged at its foot at the origin, swept from upright to flat.
        pivot = &engine::CreateObject("BladePivot");
        auto& blade = engine::CreateObject("Blade", pivot);
        blade.SetTag("Player");
        blade.SetLocalPosition({0, 30, 0});
        blade.AddComponent<engine::RigidBody>().SetKinematic(true);
        blade.AddComponent<engine::BoxCollider>(engine::Vec3{1, 60, 4});
        harness.Step(2);
    }

    engine::testkit::Harness harness{engine::testkit::HarnessOptions{}};
    engine::SceneObject* pivot = nullptr;
};

void BM_BladeSweepsThroughCubes(benchmark::State& state) {
    const int cubes = static_cast<int>(state.range(0));
    std::vector<double> frameMs;
    double cpuMs = 0;
    int cut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<SweepScene>(cubes);
        state.ResumeTiming();
        for (int frame = 0; frame < SweepFrames; ++frame) {
            const float angle = -90.0f * static_cast<float>(frame) / static_cast<float>(SweepFrames - 1);
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = bench::ThreadCpuMs();
            scene->pivot->SetLocalEulerAngles({0, 0, angle});
            scene->harness.Step(1);
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            cpuMs += bench::ThreadCpuMs() - cpuStart;
        }
        state.PauseTiming();
        if (auto* progress = engine::FindObjectOfType<game::level::CuttingLevelProgress>()) cut = progress->CurrentCubes();
        scene.reset();
        state.ResumeTiming();
    }
    const auto [median, p99] = bench::ReportFrameTimes(state, frameMs);
    state.counters["cubes_cut"] = cut;
    double total = 0;
    for (const double ms : frameMs) total += ms;
    const double sweep = total / static_cast<double>(state.iterations());
    g_costs.Record(cubes, cpuMs / static_cast<double>(state.iterations()));
    std::printf("blade sweep through %d cubes: %.1f ms in all, median %.2f ms (%.0f%% of the 16.7 ms frame), p99 %.2f ms (%.0f%%), %d cubes cut\n",
                cubes, sweep, median, 100 * median / bench::kFrameBudgetMs, p99, 100 * p99 / bench::kFrameBudgetMs, cut);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAtSizes(
        argc, argv, "BM_BladeSweepsThroughCubes", BM_BladeSweepsThroughCubes,
        [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->Iterations(2); }, g_costs, "blade sweep");
}
