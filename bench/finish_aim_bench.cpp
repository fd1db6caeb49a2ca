// The aim at the finish: what each finish pays for a throw at each aim force over the bar, for the
// blade heights a player grows there. A better aim must never pay less; the table says so per row, and
// the program fails when a row falls. Then the cost of one throw, from the tap to the win.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/FinishBlocks.h"
#include "game/testing/FinishTrial.h"

namespace {

struct Finish {
    const char* name;
    const engine::Template& (*make)();
    int levelDiamonds = 0;
};

const Finish kFinishes[] = {{"row", game::content::SimpleFinishRow},
                            {"multiplier row, 25 diamonds collected,", game::content::MultiplierFinishRow, 25},
                            {"platform", game::content::MovingPlatformFinish}};
constexpr float kBlades[] = {20, 30, 40, 50};
constexpr float kForces[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Prints one table per finish; false when some row pays less for a better aim or never ends.
bool PrintRewardTable() {
    bool monotonic = true;
    for (const Finish& finish : kFinishes) {
        std::printf("reward per aim force, %s finish\n%-8s", finish.name, "blade");
        for (const float force : kForces) std::printf("%6.0f", force);
        std::printf("\n");
        for (const float blade : kBlades) {
            std::printf("%-8.0f", blade);
            int last = -1;
            for (const float force : kForces) {
                const auto outcome = game::testing::ThrowAt(
                    finish.make(), {.bladeLength = blade, .force = force, .levelDiamonds = finish.levelDiamonds});
                const int reward = outcome.reward.value_or(-1);
                if (reward < 0) {
                    std::printf("%6s", "stuck");
                } else {
                    std::printf("%6d", reward);
                }
                if (reward < last || reward < 0) monotonic = false;
                last = std::max(last, reward);
            }
            std::printf("\n");
        }
        std::printf("\n");
    }
    std::printf("%s\n", monotonic ? "every row pays more for a better aim" : "SOME ROW PAYS LESS FOR A BETTER AIM");
    std::fflush(stdout);
    return monotonic;
}

void BM_FinishThrow(benchmark::State& state) {
    const Finish& finish = kFinishes[state.range(0)];
    for (auto _ : state) {
        auto outcome = game::testing::ThrowAt(finish.make(), {.bladeLength = 30, .force = 100});
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(finish.name);
}
BENCHMARK(BM_FinishThrow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinimumConsoleLevel(engine::LogLevel::Error);
    const bool monotonic = PrintRewardTable();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return monotonic ? 0 : 1;
}
