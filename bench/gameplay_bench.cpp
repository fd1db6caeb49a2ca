// Per-frame cost of play, logic and physics headless, while the hero's blade sweeps through a block of
// cubes (--cubes=1000,2000 by default): median and 99th percentile against the 16.7 ms budget of a
// 60 fps frame, and how the swept frames' cost grows with the cube count. The block is 40 columns wide
// and as tall as the size needs; the cut-steps (cubes cut so far, summed over the measured frames) show
// how the work itself grows, to read the slope against.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/SizeSlope.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "game/content/CameraRig.h"
#include "game/content/CubeBlocks.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/cutting/CuttingLevelProgress.h"
#include "game/hero/Control.h"
#include "game/testing/GameHarness.h"

namespace {

constexpr int kMeasuredFrames = 240;
constexpr int kColumns = 40;

bench::SizeCosts g_costs;

game::testing::Game SweepLevel(bench::BlockSize block) {
    return game::testing::Game::WithScene([block](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        game::content::LevelServices();
        game::content::GroundBlock("Ground", "Ground", -20, 120, 0);
        game::content::BlockColours();
        game::content::BlockSpec spec;
        spec.shape = game::content::BlockShape::Wall;
        spec.columns = block.columns;
        spec.rows = block.rows;
        game::content::CubeBlock("BigBlock", spec, {4, 0, 0});
        const auto rig = game::content::BuildHeroRig({0, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
    });
}

void BM_FrameWhileSweepingThroughCubes(benchmark::State& state) {
    const bench::BlockSize block{kColumns, static_cast<int>(state.range(0)) / kColumns};
    const int cubes = block.Cubes();
    std::vector<double> frameMs;
    double total = 0;
    long cutSteps = 0;
    int cut = 0;
    for (auto _ : state) {
        auto game = SweepLevel(block);
        const auto* progress = engine::FindObjectOfType<game::level::CuttingLevelProgress>();
        game.RunUntil([] { return game::level::Control::Instance->Floored(); }, 240);
        game.Step(30);
        game.HoldFor(55).Release();
        double measured = 0;
        double runCpuMs = 0;
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = bench::ThreadCpuMs();
            game.Step(1);
            const auto end = std::chrono::steady_clock::now();
            runCpuMs += bench::ThreadCpuMs() - cpuStart;
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            measured += std::chrono::duration<double>(end - start).count();
            if (progress) cutSteps += progress->CurrentCubes();
        }
        if (progress) cut = progress->CurrentCubes();
        g_costs.Record(cubes, runCpuMs);
        state.SetIterationTime(measured);  // the swept frames only, not building the level
        total += measured * 1000.0;
    }
    const auto [median, p99] = bench::ReportFrameTimes(state, frameMs);
    const double swept = total / static_cast<double>(state.iterations());
    std::printf("%d cubes (%d x %d): %d swept frames %.1f ms in all, median %.2f ms, p99 %.2f ms (%.0f%% of the 16.7 ms frame), "
                "%d cubes cut, %ld cut-steps\n",
                cubes, block.columns, block.rows, kMeasuredFrames, swept, median, p99, 100 * p99 / bench::kFrameBudgetMs, cut,
                cutSteps / static_cast<long>(state.iterations()));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAtSizes(
        argc, argv, "BM_FrameWhileSweepingThroughCubes", BM_FrameWhileSweepingThroughCubes,
        [](benchmark::internal::Benchmark* b) { b->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond); }, g_costs,
        "swept frames");
}
