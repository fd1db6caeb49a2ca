// Frame cost of the shelf shop on a shelf of 9 owned cells, each filming its turning product (the cells take turns, every second frame), drawn by
// GL ES in a 540 x 960 window (run under xvfb-run). Median and 99th percentile against the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/SdlWindowDriver.h"
#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/content/ShopCatalogue.h"
#include "game/content/ShopModels.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "packages/screens/shop/ShelfCellPreview.h"
#include "packages/screens/shop/ShopScreenContent.h"

namespace {

// At 1/60 s a frame this is 10 s of world time. The 99th percentile then rests on about the six
// slowest frames.
constexpr int kMeasuredFrames = 600;

// Walks the layout tree depth first and copies the matching object into out. The walk goes on
// after a match, so a later one would replace it, and out stays as it was when nothing matches.
void FindShelfShop(const engine::Json& object, engine::Json& out) {
    if (object.value("name", "") == "ShopScreenShelf") out = object;
    if (const auto children = object.find("children"); children != object.end()) {
        for (const engine::Json& child : *children) FindShelfShop(child, out);
    }
}

// The game's shelf shop layout with the hats shelf only, all nine hats owned.
void BuildHatsShelf() {
    auto& shop = game::content::ShopCatalogue();
    // The ids 101 to 109 are the nine hats, one for each cell of the shelf.
    for (int id = 101; id <= 109; ++id) shop.SetBoughtProduct("store-hats", id, true);
    packages::screens::ShopScreenContent::Choose(packages::screens::ShopScreenContent::Shelf);
    packages::screens::RegisterScreensLayoutTypes();
    // The layout is read through TextResources, so the resource root has to be set before this
    // function runs.
    const engine::Json scene =
        *engine::ParseJson(*engine::TextResources::Read(packages::screens::ScreenLayout::PathFor("ScreenScene")));
    engine::Json shelfShop;
    for (const engine::Json& root : scene["objects"]) FindShelfShop(root, shelfShop);
    // Narrows the shop to the hats group. This changes only the copy in memory, and the layout
    // file keeps its own groups.
    for (engine::Json& component : shelfShop["components"]) {
        if (component.value("type", "") == "ShopFactory") component["groups"] = {"store-hats"};
    }
    // The innermost braces make one object with a type, and the pair around it makes an array of
    // that single object, since components is a list.
    const engine::Json counter = {{"name", "Text_Diamonds"}, {"tag", "GlobalDiamonds"}, {"text", {{"value", "0"}}},
                                  {"components", {{{"type", "DynamicChangeableNumber"}}}}};
    // Builds a canvas with just the counter and the shelf shop in it, so the rest of the screen
    // scene adds nothing to the frame time.
    packages::screens::ScreenLayout::Build({{"scene", "ShelfShopBench"},
                                            {"objects", {{{"name", "Canvas"}, {"canvas", {{"sortingOrder", 0}, {"match", 0.5}}},
                                                          {"children", {counter, shelfShop}}}}}});
    engine::SceneObject& camera = engine::CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    engine::SceneObject& sun = engine::CreateObject("Sun");
    sun.SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>();
}

void BM_ShelfShop_9Cells_GlesXvfb(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display: run under xvfb-run");
        // After SkipWithError the loop body runs zero times. Going through the loop still ends the
        // run in the way the library expects.
        for (auto _ : state) {
        }
        return;
    }
    engine::Log::SetConsole(false);
    engine::TextResources::SetRootVariable("ZARVO_ASSETS_DIR");
    std::string error;
    // The window is opened before any world and outlives each of them, so the render device is
    // created and destroyed while the window is still there.
    auto window = engine::SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        for (auto _ : state) {
        }
        return;
    }
    std::vector<double> frameMs;
    int filming = 0;
    // BeginFrame takes this, but the world is always advanced by a fixed 1/60 s. The animation
    // therefore covers the same world time however slow the machine is.
    float dt = 0;
    for (auto _ : state) {
        engine::World world;
        engine::Time::SetTargetFrameRate(0);
        engine::InstallEngineSystems(world, {.renderDevice = std::make_unique<engine::GlesRenderDevice>(), .headless = false});
        game::content::RegisterShopModels();
        BuildHatsShelf();
        // These 30 frames stay out of frameMs, so one-time start-up work does not end up in the
        // percentiles.
        for (int i = 0; i < 30; ++i) {  // starts, uploads, the shelf's first refresh
            window->BeginFrame(dt);
            world.AdvanceFrame(1.0f / 60.0f);
            window->EndFrame();
        }
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            window->BeginFrame(dt);
            world.AdvanceFrame(1.0f / 60.0f);
            window->EndFrame();
            // The clock is read after EndFrame, so presenting the picture counts as part of the
            // frame.
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        // Counted after the timed frames, so the search costs them nothing. The reset keeps the
        // count to one world's previews if the benchmark is given more iterations.
        filming = 0;
        for (const auto* preview : engine::FindObjectsOfType<packages::screens::ShelfCellPreview>()) filming += preview->HasPicture() ? 1 : 0;
    }
    const auto [median, p99] = bench::ReportFrameTimes(state, frameMs);
    state.counters["previews"] = filming;
    engine::Log::SetConsole(true);
    std::printf("shelf shop, 9 cells (%d previews): median %.2f ms (%.0f%% of the 16.7 ms frame), p99 %.2f ms (%.0f%%)\n", filming,
                median, 100 * median / bench::kFrameBudgetMs, p99, 100 * p99 / bench::kFrameBudgetMs);
}
// The single iteration also holds the set-up and the 30 warm-up frames, so the library's own time
// is not a frame time. The frame figures come from frameMs.
BENCHMARK(BM_ShelfShop_9Cells_GlesXvfb)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
