// Level build time: the largest authored composition, already loaded, laid out as a map (blocks,
// finish, ground strips, world theme, colours), against the 1/50 s budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "game/content/GameObstacles.h"
#include "game/content/LevelMap.h"
#include "game/content/SandboxScene.h"
#include "game/fx/ColorChanger.h"
#include "game/level/LevelCompositionLoader.h"
#include "game/level/LevelCompositionTable.h"
#include "game/level/MapBuilder.h"
#include "game/level/WorldChose.h"
#include "game/testing/GameHarness.h"
#include "packages/screens/BaseGameWrapper.h"

namespace {

// Times how long MapBuilder takes to lay out the authored composition with the most blocks. The
// index of that composition is found once in main and passed to the benchmark as its argument.
// Each iteration makes a new scene with the builder switched off, waits for the loader to cache
// the composition, and then clocks the build call by hand. The mean and worst times are reported
// as counters and in a printed line.
constexpr double kBudgetMs = 1000.0 / 50.0;

// The composition with the most blocks, from the authored table.
int LargestComposition() {
    const auto text = engine::TextResources::Read(game::level::CompositionTablePath);
    if (!text) return 0;
    // Starts at -1 and is raised for every row, skipped ones included, so it stays the row's
    // position in the table.
    int index = -1;
    int best = 0;
    std::size_t bestBlocks = 0;
    for (const auto& row : game::level::LevelCompositionTable::Rows(*text)) {
        ++index;
        // Blocks are separated by tabs, so two tabs mean three blocks; an empty field still counts
        // as one.
        const auto blocks = static_cast<std::size_t>(std::count(row.blocksSt.begin(), row.blocksSt.end(), '\t') + 1);
        // The strict comparison keeps the earliest row on a tie. If no row qualifies, the result
        // stays 0.
        if (row.valid && !row.crystalRush && blocks > bestBlocks) {
            bestBlocks = blocks;
            best = index;
        }
    }
    return best;
}

void BM_LevelBuild(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const int index = static_cast<int>(state.range(0));
    double worstMs = 0;
    double totalMs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = game::testing::Game::WithScene([index](engine::Scene&) {
            engine::Preferences::SetInt("randomize_levels", 0);
            game::content::LevelServices();
            // The index counts from 0 and the level from 1, so composition 0 is level 1.
            game::content::LevelStore().GetComponent<packages::screens::BaseGameWrapper>()->SetLevel(index + 1);
            engine::CreateObject("Hero").AddComponent<engine::RigidBody>();
            game::content::MapRig(*engine::Find("GameManager"), game::content::PlaceholderFinishes());
            // The builder here is timed by hand below, not from its own start.
            engine::Find("GameManager")->GetComponent<game::level::MapBuilder>()->SetEnabled(false);
        });
        auto* store = engine::Find("LevelCompositionLoader")->GetComponent<game::level::LevelCompositionLoader>();
        store->PreLoad(index, {});
        // The composition must be cached before Get below, which also keeps loading out of the
        // timed call.
        game.RunUntil([&] { return store->IsCached(index); }, 10);
        auto* manager = engine::Find("GameManager");
        auto* builder = manager->GetComponent<game::level::MapBuilder>();
        const auto composition = store->Get(index);
        state.ResumeTiming();

        // The clock is read right around the build, so the counters leave out the cost of pausing
        // and resuming the benchmark's own timer.
        const auto start = std::chrono::steady_clock::now();
        builder->BuildMapForLevel(composition->Blocks(), index);
        const auto end = std::chrono::steady_clock::now();

        state.PauseTiming();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
        ++runs;
        state.ResumeTiming();
    }
    const double mean = runs > 0 ? totalMs / runs : 0;
    state.counters["mean_ms"] = mean;
    state.counters["worst_ms"] = worstMs;
    // A mean of 5 ms against the 20 ms budget gives 0.25.
    state.counters["budget_ratio"] = mean / kBudgetMs;
    std::printf("level build (composition %d): mean %.3f ms, worst %.3f ms, %.2f of the %.1f ms budget\n", index, mean,
                worstMs, mean / kBudgetMs, kBudgetMs);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The table is read here, while the benchmark is being registered, so the search for the
    // largest composition is never part of a measured run.
    benchmark::RegisterBenchmark("BM_LevelBuild/largest", BM_LevelBuild)
        ->Arg(LargestComposition())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
