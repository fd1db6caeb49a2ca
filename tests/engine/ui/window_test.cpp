/*
 * Draws the sample line of each language into a real window, takes a screenshot through the render
 * system and checks the saved picture for lit pixels. The world lives in an inner block, and what
 * the later checks need, such as rects and counters, is copied out before it is destroyed. The
 * pixel checks then compare the picture with those rects, band by band.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SampleLines.h"
#include "engine/app/Runner.h"
#include "engine/app/SdlWindowDriver.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UI.h"
#include "tests/support/Picture.h"
#include "tests/support/WindowTest.h"

namespace {

using namespace engine;
using namespace engine::ui;
using tests::HasDisplay;
using tests::Picture;

TEST(TextWindow, ElevenLanguagesRenderWithoutMissingGlyphs) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    // Opened before the render device, which needs the window's graphics context, and declared
    // outside the block so that it outlives the world that draws into it.
    auto window = SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false, .visible = true}, error);
    ASSERT_NE(window, nullptr) << error;
    const auto path = tests::TemporaryPngPath("engine-ui-text");
    std::vector<Rect> lineRects;
    // Starts at -1 so that a value never filled in cannot pass for a count of zero.
    int notdef = -1;
    int rasterised = 0;
    {
        World world;
        world.AddSubsystem(std::make_unique<Input>());
        auto device = std::make_unique<GlesRenderDevice>();
        // Has to be asked here, because the next statement moves the device into the render
        // system.
        ASSERT_TRUE(device->IsReady());
        auto& render = world.AddSubsystem(std::make_unique<RenderSystem>(std::move(device)));
        auto& ui = world.AddSubsystem(std::make_unique<UISystem>());
        ui.SetOverlay(&render.GetOverlay(), true);

        auto& canvasObject = CreateUIObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto& background = CreateUIObject("Background", &canvasObject);
        background.GetComponent<RectTransform>()->StretchToParent();
        background.AddComponent<ui::Image>().color = {0.05f, 0.05f, 0.1f, 1};
        std::vector<Text*> texts;
        for (std::size_t i = 0; i < uitest::kSampleLines.size(); ++i) {
            const auto& line = uitest::kSampleLines[i];
            auto& o = CreateUIObject(std::string(line.language), &canvasObject);
            auto& rt = *o.GetComponent<RectTransform>();
            rt.anchorMin = {0, 1};
            rt.anchorMax = {1, 1};
            rt.pivot = {0.5f, 1};
            rt.sizeDelta = {-80, 120};
            rt.anchoredPosition = {0, -60.0f - 160.0f * static_cast<float>(i)};
            auto& text = o.AddComponent<Text>(Cat(line.level, "  ", line.tapToStart));
            text.SetFontSize(52);
            text.SetAlignment(TextAnchor::MiddleCenter);
            texts.push_back(&text);
        }
        RunLimits limits;
        limits.frames = 5;
        limits.afterFrame = [&](int frame) {
            // Requested before the last frame, so a later frame remains in which the picture can
            // be taken.
            if (frame == 3) render.RequestScreenshot(path.string());
        };
        EXPECT_EQ(RunFrames(world, *window, limits), 5);
        ASSERT_TRUE(render.LastScreenshotWritten());
        notdef = ui.NotdefGlyphs();
        for (const Text* t : texts) {
            EXPECT_EQ(t->NotdefCount(), 0) << t->Object().Name();
            lineRects.push_back(t->GetRectTransform()->ScreenRect());
        }
        rasterised = ui.Atlas() ? ui.Atlas()->RasterisedRuns() : 0;
        // The overlay belongs to the render system, so the UI lets go of it before the world tears
        // both down.
        ui.SetOverlay(nullptr, false);
    }
    EXPECT_EQ(notdef, 0);
    // At least one run per language, and more where a line mixes scripts and is split between
    // fonts.
    EXPECT_GE(rasterised, 11);
    const Picture picture = tests::LoadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(picture.width, window->DrawableWidth());
    ASSERT_EQ(picture.height, window->DrawableHeight());
    // Each line's band holds white glyph pixels on the dark background, and the gaps between lines do not.
    for (std::size_t i = 0; i < lineRects.size(); ++i) {
        const Rect r = lineRects[i];
        int lit = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                if (picture.Brightness(x, y) > 128) ++lit;
            }
        }
        // The background's channels are at most 0.1, about 26 of 255, so only glyphs pass the
        // threshold of 128. The upper limit of half the band catches glyphs drawn as solid blocks.
        EXPECT_GT(lit, 150) << uitest::kSampleLines[i].language;
        EXPECT_LT(lit, static_cast<int>(r.width * r.height) / 2) << uitest::kSampleLines[i].language;
    }
    int litBetween = 0;
    // A row ten pixels outside the first line's band, which must be dark over the picture's full
    // width.
    const int gapY = static_cast<int>(lineRects[0].y) - 10;
    for (int x = 0; x < picture.width; ++x) litBetween += picture.Brightness(x, gapY) > 128 ? 1 : 0;
    EXPECT_EQ(litBetween, 0);
}

}  // namespace
