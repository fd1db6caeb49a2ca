// Frame cost of the character shop on the exclusive shelf: fifteen card previews and the turning hero,
// each drawn by its own camera into a texture, on the GL ES device in a window (Xvfb in CI). Median and
// 99th percentile against the 16.7 ms frame budget. For scale, the same game on the start screen with
// the shop closed: the level drawn behind the interface, which the shop's frame also pays for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/FrameTimes.h"
#include "engine/app/SdlWindowDriver.h"
#include "engine/render/GlesRenderDevice.h"
#include "packages/character-shop/StoreCharacterPreView.h"
#include "tests/game/app/CharacterShopGame.h"

namespace {

void MeasureFrames(benchmark::State& state, bool shopOpen) {
    std::string error;
    auto window = engine::SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false, .visible = true}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto device = std::make_unique<engine::GlesRenderDevice>();
    if (!device->IsReady()) {
        state.SkipWithError("the GL ES device did not start");
        return;
    }
    tests::CharacterShopGame game(
        [] {
            engine::Preferences::SetInt("LastShopShelfIndex", 3);
            for (int id = 401; id <= 415; ++id) engine::Preferences::SetInt("store-exclusive-skin" + std::to_string(id) + "Bought", 1);
        },
        std::move(device));
    if (shopOpen) game.OpenShop();
    game.harness.Step(60);
    auto* rotate = shopOpen ? engine::FindObjectOfType<packages::character_shop::CharacterShopRotate>() : nullptr;
    engine::ui::PointerEventData drag;
    drag.delta = {8, 0};
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (rotate) rotate->OnDrag(drag);
        game.harness.Step(1);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frameMs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    bench::ReportFrameTimes(state, frameMs);
}

void BM_CharacterShopExclusiveShelf(benchmark::State& state) { MeasureFrames(state, true); }
BENCHMARK(BM_CharacterShopExclusiveShelf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_StartScreenShopClosed(benchmark::State& state) { MeasureFrames(state, false); }
BENCHMARK(BM_StartScreenShopClosed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
