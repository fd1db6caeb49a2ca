// Per-frame cost (logic and physics, headless) while a blade sweeps through a block of cubes, at each
// size of --cubes (1,000 and 2,000 by default), and how the sweep's cost grows with the cube count.
// The block keeps its 40 x 25 proportions at every size, so the pieces' flight (cut-steps: cubes
// cut so far, summed over the swept frames) grows with the count and the slope shows the cost per cube.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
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
constexpr int kRows = 25;

bench::SizeCosts g_costs;

struct SweepScene {
    explicit SweepScene(bench::BlockSize block) {
        unsetenv("FASTLANE_DISTRIBUTION");
        // Built as a level's scene is: every object placed before any of them is awakened.
        harness.GetWorld().BeginBatch();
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
        // The block stands in front of the blade's foot.
        constexpr float kBlockX = 2;
        game::content::CubeBlock("Block", {.shape = game::content::BlockShape::Wall, .columns = block.columns, .rows = block.rows},
                                 {kBlockX, 0, 0});

        // The blade: a "Player" box hinged at its foot at the origin, long enough to reach the block's
        // far corner, swept from upright to flat.
        const float length = std::ceil(std::hypot(kBlockX + static_cast<float>(block.columns), static_cast<float>(block.rows))) + 4;
        pivot = &engine::CreateObject("BladePivot");
        auto& blade = engine::CreateObject("Blade", pivot);
        blade.SetTag("Player");
        blade.SetLocalPosition({0, length / 2, 0});
        blade.AddComponent<engine::RigidBody>().SetKinematic(true);
        blade.AddComponent<engine::BoxCollider>(engine::Vec3{1, length, 4});
        harness.GetWorld().EndBatch();
        harness.Step(2);
    }

    engine::testkit::Harness harness{engine::testkit::HarnessOptions{}};
    engine::SceneObject* pivot = nullptr;
};

void BM_BladeSweepsThroughCubes(benchmark::State& state) {
    const bench::BlockSize block = bench::ScaledBlock(static_cast<int>(state.range(0)), kColumns, kRows);
    const int cubes = block.Cubes();
    std::vector<double> frameMs;
    int cut = 0;
    long cutSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        double runCpuMs = 0;
        auto scene = std::make_unique<SweepScene>(block);
        const auto* progress = engine::FindObjectOfType<game::level::CuttingLevelProgress>();
        state.ResumeTiming();
        for (int frame = 0; frame < SweepFrames; ++frame) {
            const float angle = -90.0f * static_cast<float>(frame) / static_cast<float>(SweepFrames - 1);
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = bench::ThreadCpuMs();
            scene->pivot->SetLocalEulerAngles({0, 0, angle});
            scene->harness.Step(1);
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            runCpuMs += bench::ThreadCpuMs() - cpuStart;
            if (progress) cutSteps += progress->CurrentCubes();
        }
        g_costs.Record(cubes, runCpuMs);
        state.PauseTiming();
        if (progress) cut = progress->CurrentCubes();
        scene.reset();
        state.ResumeTiming();
    }
    const auto [median, p99] = bench::ReportFrameTimes(state, frameMs);
    state.counters["cubes_cut"] = cut;
    double total = 0;
    for (const double ms : frameMs) total += ms;
    const double sweep = total / static_cast<double>(state.iterations());
    state.counters["cut_steps"] = static_cast<double>(cutSteps) / static_cast<double>(state.iterations());
    std::printf("blade sweep through %d cubes (%d x %d): %.1f ms in all, median %.2f ms (%.0f%% of the 16.7 ms frame), p99 %.2f ms (%.0f%%), "
                "%d cubes cut, %ld cut-steps\n",
                cubes, block.columns, block.rows, sweep, median, 100 * median / bench::kFrameBudgetMs, p99,
                100 * p99 / bench::kFrameBudgetMs, cut, cutSteps / static_cast<long>(state.iterations()));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAtSizes(
        argc, argv, "BM_BladeSweepsThroughCubes", BM_BladeSweepsThroughCubes,
        [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->Iterations(4); }, g_costs, "blade sweep");
}
