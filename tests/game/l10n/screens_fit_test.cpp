// The screens of the screens canvas in every language, laid out as the device shows them: no text runs
// past its box and no glyph is missing. (The in-level shop needs a shop level; it was looked at in the window.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenScene.h"
#include "game/content/ShopCatalogue.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "tests/game/ui/LevelScreensScene.h"

namespace {

using packages::screens::LunaVexScreensManager;

// `root` must be the name the manager's Root() knows the screen by, since it is looked up after
// `show` has run.
struct Screen {
    const char* root;  // the screen's object under the screens canvas
    // A function instead of a method pointer, because the calls differ in shape: the VIP level
    // screen takes a number.
    std::function<void(LunaVexScreensManager&)> show;
};

// Texts that the player sees on a screen and that run past their box or show a missing glyph; `shown`
// counts the texts looked at.
std::vector<std::string> Faults(const engine::SceneObject& root, int& shown) {
    std::vector<std::string> faults;
    constexpr float Slack = 2;  // pixels: rounding of the shaped width
    for (const auto* text : root.GetComponentsInChildren<engine::ui::Text>()) {
        // Hidden and empty texts are left out before the count, so `shown` covers only what the
        // player could read.
        if (!text->Object().ActiveInHierarchy() || text->GetText().empty()) continue;
        const auto* rect = text->Object().GetComponent<engine::ui::RectTransform>();
        if (rect == nullptr) continue;
        ++shown;
        const engine::Rect box = rect->ScreenRect();
        const engine::ui::TextLayout& layout = text->Layout();
        const std::string where = packages::screens::ScreenLayout::PathOf(text->Object()) + " \"" + text->GetText() + "\"";
        // The three checks are independent, so one text can add up to three faults.
        if (text->NotdefCount() > 0) faults.push_back(where + ": missing glyphs");
        // With a box 200 wide, a text of 202 still passes and one of 203 is a fault. The message
        // cuts both numbers to whole pixels.
        if (layout.width > box.width + Slack) {
            faults.push_back(where + ": " + std::to_string(static_cast<int>(layout.width)) + " px wide in a box of " +
                             std::to_string(static_cast<int>(box.width)));
        }
        if (layout.height > box.height + Slack) {
            faults.push_back(where + ": " + std::to_string(static_cast<int>(layout.height)) + " px high in a box of " +
                             std::to_string(static_cast<int>(box.height)));
        }
    }
    return faults;
}

TEST(ScreensFit, EveryScreenFitsItsTextsInEveryLanguage) {
    const Screen screens[] = {
        {"StartScreen", [](LunaVexScreensManager& s) { s.ShowStartScreen(); }},
        {"GameScreen", [](LunaVexScreensManager& s) { s.ShowGameScreen(); }},
        {"FinalScreen", [](LunaVexScreensManager& s) { s.OpenFinalScreen(); }},
        {"FailScreen", [](LunaVexScreensManager& s) { s.ShowFailScreen(); }},
        {"PauseScreen", [](LunaVexScreensManager& s) { s.ShowPauseScreen(); }},
        {"Settings", [](LunaVexScreensManager& s) { s.ShowSettingsScreen(); }},
        {"GDPR", [](LunaVexScreensManager& s) { s.ShowGDPRScreen(); }},
        {"ShopScreen", [](LunaVexScreensManager& s) { s.ShowShopScreen(); }},
        {"ChestRoomScreen", [](LunaVexScreensManager& s) { s.ShowChestRoom(); }},
        {"ChestBoxScreen", [](LunaVexScreensManager& s) { s.ShowChestBox(); }},
        {"DailyMissions", [](LunaVexScreensManager& s) { s.ShowDailyMissionsScreen(); }},
        {"VipLevelScreen", [](LunaVexScreensManager& s) { s.ShowVipLevelScreen(1); }},
    };
    for (const char* language : {"English", "Russian", "Spanish", "German", "French", "Italian", "Portuguese",
                                 "ChineseSimplified", "Japanese", "Korean", "Thai"}) {
        SCOPED_TRACE(language);
        // Set before the game is built, because the binders pick their table while the scene is
        // made. Each language therefore gets a new game.
        engine::SetLanguageOverride(language);
        auto game = tests::LevelScreensGame([] { game::content::ShopCatalogue(); });
        game.Step(2);
        auto& manager = *game.Find<LunaVexScreensManager>();
        // The screens are opened one after another on the same manager without being closed.
        // Faults() looks only below the root of the screen just shown, so texts of the others are
        // not counted.
        for (const Screen& screen : screens) {
            SCOPED_TRACE(screen.root);
            screen.show(manager);
            // Gives the screen frames to open and lay out its texts before they are measured.
            game.Step(40);
            const engine::SceneObject* root = manager.Root(screen.root);
            // Fatal, as the root is dereferenced next.
            ASSERT_NE(root, nullptr);
            int shown = 0;
            for (const std::string& fault : Faults(*root, shown)) ADD_FAILURE() << fault;
            // Without this, a screen that failed to open would have no visible texts, hence no
            // faults, and would pass.
            EXPECT_GE(shown, 2) << "the screen shows its texts";
        }
    }
    engine::SetLanguageOverride("");
}

TEST(ScreensFit, TheLoadingAndConsentScreensFitTheirTextsInEveryLanguage) {
    for (const char* language : {"English", "Russian", "Spanish", "German", "French", "Italian", "Portuguese",
                                 "ChineseSimplified", "Japanese", "Korean", "Thai"}) {
        SCOPED_TRACE(language);
        engine::SetLanguageOverride(language);
        auto game = game::testing::Game::WithScene([](engine::Scene&) {
            game::content::RegisterScreenLayoutTypes();
            packages::screens::ScreenLayout::BuildScene("loading");
        });
        // Lets the scene's own components start first, so that the consent screen is switched on
        // after their start-up and not before it.
        game.Step(2);
        // The consent screen over the loading bar, as a first start shows them.
        engine::Find("LoadingCanvas/GDPR", true)->SetActive(true);
        game.Step(40);
        int shown = 0;
        // Measured from the canvas itself, so the loading bar's texts and the consent screen's are
        // checked and counted together. That is why at least 4 are expected, against 2 for a
        // single screen above.
        for (const std::string& fault : Faults(*engine::Find("LoadingCanvas"), shown)) ADD_FAILURE() << fault;
        EXPECT_GE(shown, 4);
    }
    engine::SetLanguageOverride("");
}

}  // namespace
