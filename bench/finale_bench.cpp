// Frame cost during the heaviest finishes, headless: the sledgehammer's full strike (every block of the
// column flying off, every box bursting) and the ferris wheel's max box (all boxes and the wheel breaking,
// their diamonds thrown out). Median and 99th percentile against the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/content/CameraRig.h"
#include "game/content/FinishAimPanel.h"
#include "game/content/Finales.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/finish/FerrisWheelBox.h"
#include "game/finish/SledgehammerFinish.h"
#include "game/testing/GameHarness.h"

namespace {

// Times single frames of a finish piece while it breaks apart. Each benchmark hands Measure a
// piece and a function that sets the finish off; Measure builds a small level around the piece,
// starts the finish and clocks the following frames one by one. The samples of all iterations go
// into one list, from which the median and 99th percentile are taken.
constexpr int kFrames = 240;

// The scene function holds the piece by reference, so the piece must outlive every run of that
// function.
game::testing::Game PieceGame(const engine::Template& piece) {
    return game::testing::Game::WithScene([&piece](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        game::content::LevelServices();
        game::content::GroundBlock("Ground", "Ground", -40, 200, 0, 30);
        const auto rig = game::content::BuildHeroRig({0, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
        game::content::FinishAimPanel();
        engine::Instantiate(piece, {6, 0, 0}, engine::Quat::Identity());
    });
}

// A new game is built for each iteration because the finish uses the piece up. Being a plain
// function pointer, start accepts only lambdas without captures.
void Measure(benchmark::State& state, const engine::Template& piece, void (*start)(game::testing::Game&)) {
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto game = PieceGame(piece);
        game.Step(5);
        // Work done directly in this call falls outside the per-frame samples; only what it causes
        // in later steps is counted there.
        start(game);
        for (int i = 0; i < kFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            game.Step(1);
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    // Three iterations of 240 frames give 720 samples: the median is sorted index 359 and the 99th
    // percentile index 711, with eight samples above it.
    bench::ReportFrameTimes(state, frameMs);
}

void BM_SledgehammerFullStrike(benchmark::State& state) {
    Measure(state, game::content::HammerFinale(),
            [](game::testing::Game& game) { game.Find<game::finish::SledgehammerFinish>()->SetFinish(1); });
}
BENCHMARK(BM_SledgehammerFullStrike)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FerrisWheelMaxBox(benchmark::State& state) {
    Measure(state, game::content::FerrisWheelFinale(), [](game::testing::Game& game) {
        for (auto* box : game.World().FindObjectsOfType<game::finish::FerrisWheelBox>()) {
            if (box->_maxBox) box->Break();
        }
    });
}
BENCHMARK(BM_FerrisWheelMaxBox)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinimumConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
