// The canvas text collector and binders: the collected order, the font rule, bad slots, and the
// binders of the real screens and loading canvases in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenScene.h"
#include "game/l10n/GameTextTable.h"
#include "game/l10n/LunavexGameL10NFactory.h"
#include "game/l10n/SimpleLocalization.h"
#include "game/l10n/SimpleLocalizationUiComponents.h"
#include "packages/localization/TextTableFile.h"
#include "packages/localization/UiTextTable.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::ui::Text;
using engine::ui::TextFont;
using game::l10n::SimpleLocalization;
using game::l10n::SimpleLocalizationBinder;
using game::l10n::TextSlot;

// The language for the test's life, as --lang gives it.
struct Language {
    explicit Language(const std::string& name) { engine::SetLanguageOverride(name); }
    // Tests declare this before their game, and locals die in reverse order, so the language holds
    // until the game is gone.
    ~Language() { engine::SetLanguageOverride(""); }
};

// The "authored " prefix lets a test tell a text nobody wrote to from a bound one. Call order
// matters, since it sets the order of siblings and with it the slot numbers. The returned Text
// gives the caller an object to nest further texts under.
Text& AddText(engine::SceneObject& parent, const std::string& name, bool rich = false) {
    engine::SceneObject& object = engine::ui::CreateUIObject(name, &parent);
    Text& text = object.AddComponent<Text>("authored " + name);
    text.SetRichText(rich);
    return text;
}

std::vector<std::string> Names(const std::vector<engine::Ref<Text>>& texts) {
    std::vector<std::string> names;
    // An empty reference becomes "(none)" instead of being followed, so a bad list shows up as a
    // readable mismatch.
    for (const auto& t : texts) names.push_back(t ? t->Object().Name() : "(none)");
    return names;
}

// The walk finishes A's subtree before it goes on to A's siblings. It meets A, A1, A1r, then A2
// through Group, which has no text itself, then Br and B. Sorting these by the rich flag gives A,
// A1, A2, B and A1r, Br. The canvas's own text appears in neither list.
TEST(SimpleLocalization, CollectsDescendantsDepthFirstIntoPlainAndRichLists) {
    auto game = game::testing::Game::WithScene([](engine::Scene&) {
        engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas");
        canvas.AddComponent<Text>("the canvas itself");
        Text& a = AddText(canvas, "A");
        AddText(a.Object(), "A1");
        AddText(a.Object(), "A1r", true);
        engine::SceneObject& group = engine::ui::CreateUIObject("Group", &a.Object());
        AddText(group, "A2");
        AddText(canvas, "Br", true);
        AddText(canvas, "B");
        // Collected last, when the whole tree stands, so each text added above can be found.
        canvas.AddComponent<SimpleLocalization>().GetAllChildrens(canvas);
    });
    const auto& lists = *game.Find<SimpleLocalization>();
    EXPECT_EQ(Names(lists.allTextComponents), (std::vector<std::string>{"A", "A1", "A2", "B"}));
    EXPECT_EQ(Names(lists.allRichTextComponents), (std::vector<std::string>{"A1r", "Br"}));
}

// No binder is added to this scene, so the font asserted here does not depend on a text having a
// slot. "Unbound" and "Nested" are there to show that the rule reaches plain texts at any depth.
TEST(SimpleLocalization, TheChineseTableGivesPlainTextsTheDefaultFontOnly) {
    for (const auto& [language, font] : {std::pair{"ChineseSimplified", TextFont::PlatformDefault},
                                         std::pair{"Korean", TextFont::Authored},
                                         std::pair{"Japanese", TextFont::Authored}, std::pair{"English", TextFont::Authored}}) {
        SCOPED_TRACE(language);
        const Language device(language);
        auto game = game::testing::Game::WithScene([](engine::Scene&) {
            engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas");
            AddText(canvas, "Plain");
            AddText(canvas, "Rich", true);
            AddText(AddText(canvas, "Unbound").Object(), "Nested");
            canvas.AddComponent<SimpleLocalization>().GetAllChildrens(canvas);
        });
        game.Step();
        for (const auto& text : game.Find<SimpleLocalization>()->allTextComponents) {
            EXPECT_EQ(text->Font(), font) << text->Object().Name();
        }
        // Checked under the Chinese table too, where the plain texts next to it do change their
        // font.
        EXPECT_EQ(game.Find("Rich")->GetComponent<Text>()->Font(), TextFont::Authored) << "rich texts keep their font";
    }
}

// A binder written against a canvas of two plain texts and one rich one, with a slot past the end.
class ShortCanvasBinder final : public SimpleLocalizationBinder {
public:
    // The spans point at static arrays, so they stay valid after the call returns.
    std::span<const TextSlot> PlainSlots() const override { return kPlain; }
    std::span<const TextSlot> RichSlots() const override { return kRich; }

private:
    // Slots store a plain function pointer, so each table method gets a static wrapper that takes
    // the table as an argument.
    static const std::string& Shop(const game::l10n::ILocalizedGame& t) { return t.Shop(); }
    static const std::string& Next(const game::l10n::ILocalizedGame& t) { return t.Next(); }
    static const std::string& Terms(const game::l10n::ILocalizedGame& t) { return t.AcceptTerms(); }
    // The bad slot 5 stands between two good ones on purpose: slot 1 is bound only if the binder
    // goes on after the error.
    static constexpr TextSlot kPlain[] = {{0, Shop, "Shop", ""}, {5, Next, "Next", ""}, {1, Next, "Next", ""}};
    // Rich texts are numbered apart from plain ones: "Consent" is the canvas's third text but rich
    // slot 0.
    static constexpr TextSlot kRich[] = {{0, Terms, "AcceptTerms", ""}};
};

TEST(SimpleLocalizationBinder, ASlotOutsideTheListIsLoggedAndTheRestIsStillBound) {
    const Language device("Russian");
    // Set up before the scene is built, so errors logged while the components wake are captured as
    // well as those from the step.
    tests::LogCapture log;
    auto game = game::testing::Game::WithScene([](engine::Scene&) {
        engine::SceneObject& canvas = engine::ui::CreateUIObject("ShortCanvas");
        AddText(canvas, "First");
        AddText(canvas, "Second");
        AddText(canvas, "Consent", true);
        canvas.AddComponent<SimpleLocalization>().GetAllChildrens(canvas);
        // Added after the collector has filled its lists, which the binder's slot numbers point
        // into.
        canvas.AddComponent<ShortCanvasBinder>();
        // A binder on an object without the collector binds nothing and says so.
        engine::SceneObject& bare = engine::ui::CreateUIObject("Bare");
        AddText(bare, "Untouched");
        bare.AddComponent<ShortCanvasBinder>();
    });
    game.Step();
    // The override is still in force, so this is the Russian table, and the expected texts follow
    // the translation instead of repeating it here.
    const auto& russian = game::l10n::LunavexGameL10NFactory::Create();
    EXPECT_EQ(game.Find("First")->GetComponent<Text>()->GetText(), russian.Shop());
    EXPECT_EQ(game.Find("Second")->GetComponent<Text>()->GetText(), russian.Next()) << "slots after the bad one";
    EXPECT_EQ(game.Find("Consent")->GetComponent<Text>()->GetText(), russian.AcceptTerms()) << "and the rich slots";
    // The 2 counts the plain list alone, "First" and "Second"; "Consent" is in the rich list.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "plain text slot 5 (Next) is beyond the 2 texts"));
    EXPECT_EQ(game.Find("Untouched")->GetComponent<Text>()->GetText(), "authored Untouched");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bare: a text binder without a SimpleLocalization"));
}

// The real canvases, as the game builds them.
struct Canvas {
    const char* scene;
    const char* object;
};
constexpr Canvas kScreens{"ScreenScene", "LunavexScreens"};
constexpr Canvas kLoading{"loading", "LoadingCanvas"};
// The loading scene has two canvases with a binder each, so this entry shares its scene with
// kLoading and differs only in the object looked up.
constexpr Canvas kAdsCanvas{"loading", "Canvas"};

game::testing::Game CanvasGame(const Canvas& canvas) {
    // Made a std::string so that the characters are compared; two const char* would compare
    // addresses.
    if (std::string(canvas.scene) == kScreens.scene) return tests::LevelScreensGame();
    return game::testing::Game::WithScene([](engine::Scene&) {
        game::content::RegisterScreenLayoutTypes();
        // Both loading canvases come from this one scene, so a captureless lambda with the fixed
        // name serves for either.
        packages::screens::ScreenLayout::BuildScene(kLoading.scene);
    });
}

// Looked up by the base class, so one helper serves whichever binder the canvas carries. Both the
// object and its binder are dereferenced unchecked and must exist in the game passed in.
SimpleLocalizationBinder& BinderOf(game::testing::Game& game, const Canvas& canvas) {
    return *game.Find(canvas.object)->GetComponent<SimpleLocalizationBinder>();
}

// For each canvas the plain and the rich list are checked in turn. The paths named by the binder's
// slots and by the kept slots are laid out by slot number, then compared with the path of the text
// really found at that number. A text inserted into the layout shifts the numbers after it, and
// this is where that shows.
TEST(CanvasBinders, EverySlotSitsOnTheTextItWasWrittenForAndNoTextIsLeftUnbound) {
    const std::pair<Canvas, std::span<const game::l10n::KeptSlot>> canvases[] = {
        {kScreens, game::l10n::KeptSlots_ScreenScene_CanvasLunavex()},
        {kLoading, game::l10n::KeptSlots_loading_LoadingCanvas()},
        {kAdsCanvas, game::l10n::KeptSlots_loading_Canvas()}};
    for (const auto& [canvas, kept] : canvases) {
        SCOPED_TRACE(canvas.object);
        auto game = CanvasGame(canvas);
        SimpleLocalizationBinder& binder = BinderOf(game, canvas);
        const SimpleLocalization& lists = *binder.GetComponent<SimpleLocalization>();
        for (const bool rich : {false, true}) {
            const auto& texts = rich ? lists.allRichTextComponents : lists.allTextComponents;
            // One entry per collected text. An entry that no slot fills stays empty and cannot
            // match a real path, which is how an unbound text is caught.
            std::vector<std::string> expected(texts.size());
            for (const TextSlot& slot : rich ? binder.RichSlots() : binder.PlainSlots()) {
                // Fatal, because the next line writes at this index. A negative slot turns into a
                // huge number in the cast and is stopped here too.
                ASSERT_LT(static_cast<std::size_t>(slot.slot), texts.size()) << slot.key << " at " << slot.path;
                expected[static_cast<std::size_t>(slot.slot)] = slot.path;
            }
            // The kept slots come as one list for both kinds, hence the filter on rich. They are
            // applied after the binder's slots, so a kept path wins where both name the same
            // number. One beyond the list is skipped and does not fail the test.
            for (const auto& slot : kept) {
                if (slot.rich == rich && static_cast<std::size_t>(slot.slot) < texts.size()) {
                    expected[static_cast<std::size_t>(slot.slot)] = slot.path;
                }
            }
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::string actual = packages::screens::ScreenLayout::PathOf(texts[i]->Object());
                EXPECT_EQ(actual, expected[i]) << (rich ? "rich" : "plain") << " slot " << i << " \"" << texts[i]->GetText()
                                               << "\": bind it in the layout (\"key\") and run tools/l10n_slots.py --write";
            }
        }
    }
}

// The system-language name and the file its table reads.
const std::pair<const char*, const char*> kLanguages[] = {
    {"English", "English"}, {"Russian", "Russian"},   {"Spanish", "Spanish"},          {"German", "German"},
    {"French", "French"},   {"Italian", "Italian"},   {"Portuguese", "Portuguese"},    {"ChineseSimplified", "Chinese"},
    {"Japanese", "Japanese"}, {"Korean", "Korean"},   {"Thai", "Thai"}};

// The text of a key straight from the language's file, as a translator wrote it.
std::string FileText(const char* file, const char* key) {
    // ReadTextTable takes a list of keys and answers in the same order, so a list of one key has
    // its text at 0.
    const std::string_view keys[] = {key};
    return packages::localization::ReadTextTable(file, keys).texts.at(0);
}

// The expected text comes from the language file and not from the table classes, so a slot wired
// to the wrong getter shows up: its key names one text and the canvas shows another.
TEST(CanvasBinders, EveryBoundTextReadsItsKeyInTheDeviceLanguage) {
    for (const auto& [language, file] : kLanguages) {
        SCOPED_TRACE(language);
        const Language device(language);
        for (const Canvas& canvas : {kScreens, kLoading, kAdsCanvas}) {
            SCOPED_TRACE(canvas.object);
            // Read as the scene's components find them at their start (a level label adds its number then).
            auto game = CanvasGame(canvas);
            // No step has run yet, so what is compared is the text the binder wrote while the
            // scene was being built.
            SimpleLocalizationBinder& binder = BinderOf(game, canvas);
            const SimpleLocalization& lists = *binder.GetComponent<SimpleLocalization>();
            for (const bool rich : {false, true}) {
                const auto& texts = rich ? lists.allRichTextComponents : lists.allTextComponents;
                for (const TextSlot& slot : rich ? binder.RichSlots() : binder.PlainSlots()) {
                    EXPECT_EQ(texts.at(static_cast<std::size_t>(slot.slot))->GetText(), FileText(file, slot.key))
                        << slot.key << " at " << slot.path;
                }
            }
            // A comparison of pointers, which works because the loop's canvas is a copy of
            // kLoading and carries the same pointer.
            if (canvas.object == kLoading.object) {
                // The blanking happens once the components have run, so it needs steps that the
                // comparison above must not have.
                game.Step(2);
                const std::string terms = engine::Find("Text_AcceptTerms", true)->GetComponent<Text>()->GetText();
                EXPECT_EQ(terms, std::string(file) == "Chinese" ? "" : FileText(file, "GDPR_2")) << "blanked under the Chinese table";
            }
        }
    }
}

TEST(CanvasBinders, TheLoadingScenesAdsCanvasTakesTheGameTableAndCarriesTheBannerBackdrop) {
    const Language device("Korean");
    // An earlier test in the same process may have left a Korean table in the cache. Removing it
    // first means that the check below can pass only if this scene put it back.
    game::l10n::LunavexGameL10NFactory::Cached().erase("Korean");
    auto game = CanvasGame(kAdsCanvas);
    // Checked without a step, so the cache has to be filled while the scene is built.
    EXPECT_TRUE(game::l10n::LunavexGameL10NFactory::Cached().contains("Korean")) << "its binder fills the cache as it wakes";
    engine::SceneObject* canvas = game.Find(kAdsCanvas.object);
    ASSERT_NE(canvas, nullptr);
    engine::SceneObject* backdrop = canvas->FindChild("AdsBackground");
    ASSERT_NE(backdrop, nullptr) << "the ad policy of the first level finds the banner's backdrop here";
    EXPECT_FALSE(backdrop->ActiveSelf()) << "hidden until a banner shows";
}

TEST(CanvasBinders, TheConsentTextCarriesThePrivacyLinkInEveryLanguage) {
    for (const auto& [language, file] : kLanguages) {
        SCOPED_TRACE(language);
        const Language device(language);
        auto game = CanvasGame(kLoading);
        // Read after two steps, unlike the check of the bound texts, so this is what remains once
        // the components have started.
        game.Step(2);
        const Text& consent = *game.Find("Text_Consent")->GetComponent<Text>();
        EXPECT_TRUE(consent.RichText());
        EXPECT_NE(consent.GetText().find("<link="), std::string::npos) << consent.GetText();
        // The whole text is compared as well, since finding the link tag alone would accept a text
        // in the wrong language.
        EXPECT_EQ(consent.GetText(), FileText(file, "AcceptTerms"));
    }
}

}  // namespace
