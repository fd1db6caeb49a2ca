// UI cost per frame: layout and drawing of a busy screen, and text shaping of the eleven sample lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;
using namespace engine::ui;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// The level title and start prompt of each language of the text tables.
constexpr const char* kLines[] = {
    "LEVEL  TAP TO START",          "УРОВЕНЬ  НАЖМИТЕ, ЧТОБЫ НАЧАТЬ", "NIVEL  Toque para iniciar",
    "LEVEL  TIPPEN ZUM STARTEN",    "NIVEAU  TOUCHEZ POUR COMMENCER", "LIVELLO  Toccare per iniziare",
    "NÍVEL  TOQUE PARA COMEÇAR",    "关卡  TAP TO START",              "レベル  TAP TO START",
    "레벨  TAP TO START",            "ระดับ  TAP ที่จะเริ่มต้น",
};

// Stands in for the drawing side, so the benchmark measures layout and quad building without a
// graphics device. Every texture gets the id 1, and submitted quads are only counted.
class NullOverlay final : public Overlay {
public:
    TextureId CreateTexture(int, int, const std::uint8_t*) override { return 1; }
    void UpdateTexture(TextureId, int, int, int, int, const std::uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void Submit(const OverlayQuad&) override { ++quads; }
    long quads = 0;
};

// Both anchors sit on the parent's {0, 0} point, so positions are measured from there and
// sizeDelta is the element's full size instead of an addition to the parent's.
SceneObject& Box(SceneObject& parent, Vec2 centre, Vec2 size) {
    auto& o = CreateUIObject("Element", &parent);
    auto& rt = *o.GetComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return o;
}

void BM_LayoutAndDraw300Texts100Images(benchmark::State& state) {
    Screen::SetSize(1080, 1920);
    World world;
    NullOverlay overlay;
    auto& ui = world.AddSubsystem(std::make_unique<UISystem>());
    ui.SetOverlay(&overlay, true);
    auto& canvas = CreateUIObject("Canvas");
    canvas.AddComponent<Canvas>();
    // A grid of 10 by 10 images. Image 57 is in column 7 and row 5, which puts it at x = 730, y =
    // 1000.
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>(100 + (i % 10) * 90);
        const float y = static_cast<float>(100 + (i / 10) * 180);
        auto& image = Box(canvas, {x, y}, {80, 170});
        image.AddComponent<ui::Image>().color = {0.2f, 0.3f, 0.4f, 1};
        // Three texts, each 50 high, at heights 30, 85 and 140. They fill 5 to 165 of the image's
        // 170 without overlapping.
        for (int t = 0; t < 3; ++t) {
            // The 300 texts cycle through the sample lines: image 4, text 1 takes 13 % 11 = 2. The
            // 11 has to match the number of entries in kLines.
            auto& text = Box(image, {40, 30.0f + 55.0f * static_cast<float>(t)}, {80, 50})
                             .AddComponent<Text>(kLines[(i * 3 + t) % 11]);
            text.SetFontSize(18);
        }
    }
    ui.OnLateFrame();  // first layout and rasterisation
    // A second clock beside the library's own, because the share of the frame budget has to be
    // worked out inside the benchmark.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ui.OnLateFrame();
        benchmark::ClobberMemory();
    }
    const double perFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(ui.QuadsSubmitted());
    state.counters["texts"] = static_cast<double>(ui.TextsNoted());
    // A fraction and not a percentage: 1.67 ms a frame gives about 0.1.
    state.counters["share_of_16.7ms"] = perFrame / kFrameBudgetSeconds;
    // The overlay is declared after the world and so is destroyed before it. Detaching it here
    // keeps the UI system from holding a pointer to a dead overlay while the world is torn down.
    ui.SetOverlay(nullptr, false);
    // The screen size is shared state and outlives this world, so it is set back for whatever runs
    // next.
    Screen::SetSize(540, 960);
}
BENCHMARK(BM_LayoutAndDraw300Texts100Images)->Unit(benchmark::kMicrosecond);

// Parses and lays out every sample line, reusing one document and one layout. The summed width
// depends on each line's result, so handing it to DoNotOptimize keeps all the work from being
// optimised away.
double LayOutAll(FontLibrary& fonts) {
    double width = 0;
    RichTextDocument doc;
    TextLayout layout;
    for (const char* line : kLines) {
        ParseRichText(line, true, doc);
        LayOutText(fonts, doc, TextStyle{}, 36, {1000, 200}, layout);
        width += layout.width;
    }
    return width;
}

// Cold: a fresh font library, so faces are opened and every run is shaped for the first time.
void BM_ShapeElevenLinesCold(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop, so creating and destroying the library is part of the cold time.
        FontLibrary fonts;
        benchmark::DoNotOptimize(LayOutAll(fonts));
    }
}
BENCHMARK(BM_ShapeElevenLinesCold)->Unit(benchmark::kMillisecond);

// Cached: the same library again, so widths come from its cache; the cold time is measured in the same
// run and reported as a ratio.
void BM_ShapeElevenLinesCached(benchmark::State& state) {
    double coldSeconds = 0;
    {
        // The clock starts before the library is built, so the cold time here covers its
        // construction as well, as in the cold benchmark.
        const auto start = std::chrono::steady_clock::now();
        FontLibrary cold;
        benchmark::DoNotOptimize(LayOutAll(cold));
        coldSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    FontLibrary fonts;
    // An untimed pass fills the cache, so the loop below meets only lines this library has already
    // laid out.
    LayOutAll(fonts);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(LayOutAll(fonts));
    const double cachedSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    // With 30 ms cold and 0.1 ms cached this reports 300. The check avoids dividing by a time of
    // zero.
    state.counters["cold_over_cached"] = cachedSeconds > 0 ? coldSeconds / cachedSeconds : 0;
}
BENCHMARK(BM_ShapeElevenLinesCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
