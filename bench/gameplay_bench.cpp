// Per-frame cost of play, logic and physics headless, while the blade sweeps through a block of 2,000
// cubes: median and 99th percentile against the 16.7 ms budget of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/FrameTimes.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "game/content/CameraRig.h"
#include "game/content/CubeBlocks.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/hero/Control.h"
#include "game/testing/GameHarness.h"

namespace {

constexpr int kMeasuredFrames = 240;

game::testing::Game SweepLevel() {
    return game::testing::Game::WithScene([](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        game::content::LevelServices();
        game::content::GroundBlock("Ground", "Ground", -20, 120, 0);
        game::content::BlockColours();
        game::content::BlockSpec spec;
        spec.shape = game::content::BlockShape::Wall;
        spec.columns = 40;
        spec.rows = 50;
        game::content::CubeBlock("BigBlock", spec, {4, 0, 0});
        const auto rig = game::content::BuildHeroRig({0, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
    });
}

void BM_FrameWhileSweepingThroughCubes(benchmark::State& state) {
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto game = SweepLevel();
        game.RunUntil([] { return game::level::Control::Instance->Floored(); }, 240);
        game.Step(30);
        game.HoldFor(55).Release();
        double measured = 0;
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.Step(1);
            const auto end = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            measured += std::chrono::duration<double>(end - start).count();
        }
        state.SetIterationTime(measured);  // the swept frames only, not building the level
    }
    bench::ReportFrameTimes(state, frameMs);
}

BENCHMARK(BM_FrameWhileSweepingThroughCubes)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
