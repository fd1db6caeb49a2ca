// Scene reload to the first interactive frame: the game scene is loaded again, as after a win or a
// fail, and frames run until its map is built and the hero can be pressed. Reported against a 1/50 s
// budget.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/content/SampleScene.h"
#include "game/level/MapBuilder.h"
#include "game/testing/GameHarness.h"

namespace {

constexpr double kBudgetSeconds = 1.0 / 50.0;

bool Interactive(game::testing::Game& game) {
    const auto* map = game.Find<game::level::MapBuilder>();
    return map != nullptr && map->MapBuilt();
}

void BM_SceneReloadToFirstInteractiveFrame(benchmark::State& state) {
    game::content::RegisterSampleScene();
    auto game = game::testing::Game::WithScene(game::content::BuildSampleScene);
    game.RunUntil([&] { return Interactive(game); }, 120);
    double worst = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.World().Scenes().LoadScene(game::content::SampleSceneName);
        game.Step(1);  // the load happens at the end of this frame
        game.RunUntil([&] { return Interactive(game); }, 120);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        total += seconds;
        state.SetIterationTime(seconds);
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = mean * 1000;
    state.counters["worst_ms"] = worst * 1000;
    state.counters["mean_over_budget"] = mean / kBudgetSeconds;
    state.counters["worst_over_budget"] = worst / kBudgetSeconds;
}
BENCHMARK(BM_SceneReloadToFirstInteractiveFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
