// The start and final screens drawn in the real window in scripts far from Latin: every glyph of
// every text the binder wrote is found in the fonts. Skips itself without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/SdlWindowDriver.h"
#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/l10n/SimpleLocalization.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/support/WindowTest.h"

namespace {

// Adds up the missing glyphs under `root` and names the texts at fault. `where` is appended to and
// not cleared, so a caller that passes one string for two screens gets the names from both.
int MissingGlyphsShown(const engine::SceneObject& root, std::string& where) {
    int missing = 0;
    for (const auto* text : root.GetComponentsInChildren<engine::ui::Text>()) {
        if (text->NotdefCount() > 0) where += " " + text->Object().Name() + " \"" + text->GetText() + "\"";
        missing += text->NotdefCount();
    }
    return missing;
}

// Guards the glyph check: a screen with only empty texts would have no missing glyphs and pass for
// nothing.
int ShownTexts(const engine::SceneObject& root) {
    int shown = 0;
    for (const auto* text : root.GetComponentsInChildren<engine::ui::Text>()) shown += text->GetText().empty() ? 0 : 1;
    return shown;
}

TEST(CanvasTextWindow, StartAndFinalScreensShowEveryGlyphInThaiJapaneseAndRussian) {
    if (!tests::HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    // Opened before the render device, which needs a current GL context, and kept outside the loop
    // so that it outlives each pass's harness.
    auto window = engine::SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false, .visible = true}, error);
    ASSERT_NE(window, nullptr) << error;
    for (const char* language : {"Thai", "Japanese", "Russian"}) {
        SCOPED_TRACE(language);
        // Set before the scene is loaded, because the binders write their texts while it is being
        // built.
        engine::SetLanguageOverride(language);
        engine::testkit::Harness harness;
        engine::World& world = harness.GetWorld();
        world.AddSubsystem(std::make_unique<engine::PhysicsWorld>());
        auto device = std::make_unique<engine::GlesRenderDevice>();
        ASSERT_TRUE(device->IsReady());
        auto& render = world.AddSubsystem(std::make_unique<engine::RenderSystem>(std::move(device)));
        auto& ui = world.AddSubsystem(std::make_unique<engine::ui::UISystem>());
        // The UI draws into the render system's overlay and holds a pointer to it, which is taken
        // back at the end of the pass.
        ui.SetOverlay(&render.GetOverlay(), true);
        world.AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
        // Scenes are registered by name, so each language gets its own, such as
        // "CanvasTextWindowThai".
        const std::string scene = std::string("CanvasTextWindow") + language;
        engine::SceneManager::Register(scene, [](engine::Scene&) {
            engine::CreateObject("AdsManager").AddComponent<tests::StandInAds>();
            auto& level = engine::CreateObject("LevelManager");
            level.AddComponent<packages::screens::BaseGameWrapper>();
            level.AddComponent<tests::RecordingLoader>();
            game::content::RegisterScreenLayoutTypes();
            packages::screens::ScreenLayout::BuildScene(game::content::ScreenSceneName);
        });
        harness.LoadScene(scene);
        auto& screens = *world.FindObjectOfType<packages::screens::LunaVexScreensManager>();
        harness.Step(2);
        screens.ShowStartScreen();
        // The glyph counts are read only after these frames, when the screen has been opened, laid
        // out and drawn.
        harness.Step(90);
        std::string where;
        const engine::SceneObject& start = *screens.Root("StartScreen");
        EXPECT_GT(ShownTexts(start), 2);
        EXPECT_EQ(MissingGlyphsShown(start, where), 0) << where;
        // This only asks for the picture; the step after it draws the frame that is saved. The
        // language in the name keeps the passes from overwriting each other.
        render.RequestScreenshot(tests::TemporaryPngPath(std::string("l10n-start-") + language).string());
        harness.Step(1);

        screens.OpenFinalScreen();
        harness.Step(120);
        const engine::SceneObject& final = *screens.Root("FinalScreen");
        EXPECT_GT(ShownTexts(final), 2);
        EXPECT_EQ(MissingGlyphsShown(final, where), 0) << where;
        render.RequestScreenshot(tests::TemporaryPngPath(std::string("l10n-final-") + language).string());
        harness.Step(1);
        // Detached while the UI and render systems are both alive; the harness that owns them goes
        // at the end of this pass.
        ui.SetOverlay(nullptr, false);
    }
    engine::SetLanguageOverride("");
}

}  // namespace
