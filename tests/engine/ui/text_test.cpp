/*
 * Follows text from markup to pixels in three stages: rich text parsing into plain text plus
 * spans, shaping and line breaking against the installed fonts, and text components stepped in a
 * small UI world. The shaping tests push a string through parser and layout in one helper and
 * share a font library within a test, so a language set on it stays in force until the next
 * change. The component tests must step the world before they read a layout or what the overlay
 * recorded, because text changes are picked up there.
 */
#include <gtest/gtest.h>

#include <string>

#include "SampleLines.h"
#include "UiTestKit.h"

namespace {

using namespace engine;
using namespace engine::ui;
using uitest::UiWorld;

struct RichCase {
    const char* source;
    const char* plain;
    std::vector<std::string> linkIds;
};

TEST(RichTextMarkup, TagsOfTheTextTablesBecomeSpansAndOthersStayLiteral) {
    const RichCase cases[] = {
        {"Al continuar aceptas nuestra <#0059FF><link=\"id_1\">Política de privacidad</link></color>",
         "Al continuar aceptas nuestra Política de privacidad", {"id_1"}},
        {"<color=#FF000080>red</color> and <b>bold</b>", "red and bold", {}},
        {"a < b > c", "a < b > c", {}},
        {"<i>kept</i>", "<i>kept</i>", {}},
        {"<#12345>bad colour", "<#12345>bad colour", {}},
        {"<link=\"x\">open", "open", {"x"}},
        {"", "", {}},
    };
    for (const RichCase& c : cases) {
        RichTextDocument doc;
        ParseRichText(c.source, true, doc);
        EXPECT_EQ(doc.plain, c.plain) << c.source;
        EXPECT_EQ(doc.linkIds, c.linkIds) << c.source;
        // Walks the spans as a chain: the first must begin at 0, later ones where the one before
        // ended, and the last must end at the byte length of the plain text. Gaps and overlaps
        // both break it. For the empty source nothing needs covering, and 0 equals the length.
        int covered = 0;
        for (const RichSpan& s : doc.spans) {
            EXPECT_EQ(s.begin, covered) << c.source;
            covered = s.end;
        }
        EXPECT_EQ(covered, static_cast<int>(doc.plain.size())) << c.source;
    }
    RichTextDocument doc;
    ParseRichText("x <#0059FF><link=\"id_1\">y</link></color> <b>z</b>", true, doc);
    // The spans are "x ", "y", the space after the closing tags, and "z". The count is asserted
    // because the checks below index up to 3.
    ASSERT_EQ(doc.spans.size(), 4u);
    EXPECT_EQ(doc.spans[1].link, 0);
    ASSERT_TRUE(doc.spans[1].color.has_value());
    EXPECT_NEAR(doc.spans[1].color->b, 1, 1e-6);
    // Hex channels are scaled from 0..255 to 0..1, so 0x59 is 89 / 255, about 0.349.
    EXPECT_NEAR(doc.spans[1].color->g, 0x59 / 255.0f, 1e-6);
    EXPECT_FALSE(doc.spans[2].color.has_value());
    EXPECT_TRUE(doc.spans[3].bold);
    // Reuses the filled document: parsing must replace the old text, not append to it, and with
    // markup switched off the tags stay in the plain text.
    ParseRichText("<b>plain</b>", false, doc);
    EXPECT_EQ(doc.plain, "<b>plain</b>");
}

// Shaping needs Debian's Noto fonts; they come with the project's setup script.
class Shaping : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running, so the tests may use these
        // faces unchecked.
        if (!fonts.HasFace(FontFace::Sans) || !fonts.HasFace(FontFace::Thai) || !fonts.HasFace(FontFace::CjkSC))
            GTEST_SKIP() << "Noto fonts are not installed";
    }
    // Parses and lays out with the fixture's fonts at px pixels. Tests that only measure pass a
    // zero rect, which does not wrap: whole sample lines still come out as one line.
    TextLayout Lay(std::string_view text, Vec2 rect, TextStyle style = {}, int px = 32) {
        RichTextDocument doc;
        ParseRichText(text, style.richText, doc);
        TextLayout out;
        LayOutText(fonts, doc, style, px, rect, out);
        return out;
    }
    FontLibrary fonts;
};

TEST_F(Shaping, EveryLanguageLineFindsAGlyphForEveryCharacter) {
    for (const auto& line : uitest::kSampleLines) {
        fonts.SetLanguage(line.language);
        for (const std::string_view text : {line.level, line.tapToStart}) {
            const TextLayout l = Lay(text, {0, 0});
            EXPECT_EQ(l.notdefCount, 0) << line.language << ": " << text;
            EXPECT_GT(l.width, 0) << line.language;
            EXPECT_EQ(l.lineCount, 1) << line.language;
        }
    }
    // A code point no font has is counted, not hidden.
    EXPECT_EQ(Lay("A\xCD\xB8" "B", {0, 0}).notdefCount, 1);  // U+0378, unassigned
}

TEST_F(Shaping, RunsTakeTheFontOfTheirScriptAndCjkFollowsTheLanguage) {
    const TextLayout thai = Lay("TAP ที่จะเริ่มต้น", {0, 0});
    // The space joins one of its neighbours instead of forming a third run.
    ASSERT_EQ(thai.runs.size(), 2u);
    EXPECT_EQ(thai.runs[0].font.face, FontFace::Sans);
    EXPECT_EQ(thai.runs[1].font.face, FontFace::Thai);
    EXPECT_NEAR(thai.runs[1].x, thai.runs[0].x + thai.runs[0].width, 0.01f);

    // The language has to be set before the text is laid out, since the face is chosen during
    // layout. The last setting, Chinese, still holds for the platform font checks below.
    fonts.SetLanguage("Japanese");
    EXPECT_EQ(Lay("レベル", {0, 0}).runs[0].font.face, FontFace::CjkJP);
    fonts.SetLanguage("Korean");
    EXPECT_EQ(Lay("레벨", {0, 0}).runs[0].font.face, FontFace::CjkKR);
    fonts.SetLanguage("ChineseSimplified");
    EXPECT_EQ(Lay("关卡", {0, 0}).runs[0].font.face, FontFace::CjkSC);

    TextStyle platform;
    platform.font = TextFont::PlatformDefault;
    // This face is optional, unlike those SetUp demands, so its checks run only where it exists.
    if (fonts.HasFace(FontFace::PlatformDefault)) {
        EXPECT_EQ(Lay("LEVEL", {0, 0}, platform).runs[0].font.face, FontFace::PlatformDefault);
        // Characters the default font lacks still fall back along the chain.
        EXPECT_EQ(Lay("关卡", {0, 0}, platform).notdefCount, 0);
    }
}

TEST_F(Shaping, ThaiShapingStacksMarksInsteadOfAddingTheirWidth) {
    // Above-base vowel and tone marks take no advance once shaped with their letter.
    const float letters = Lay("ทจ", {0, 0}).width;
    const float stacked = Lay("ที่จ", {0, 0}).width;
    // Both strings have the same two base letters, and the second adds two marks to the first
    // letter. Marks with an advance of their own would push the width past the 5% allowed.
    EXPECT_NEAR(stacked, letters, letters * 0.05f);
}

struct WrapCase {
    const char* text;
    float widthInChars;  // of the letter "M" at this size
    int lines;
    const char* note;
};

TEST_F(Shaping, WrapsAtWordsPerCharacterForCjkAndThaiAndNeverAtANoBreakSpace) {
    // Measured with the face and size that Lay uses by default, so the case widths hold whatever
    // the font's real metrics are.
    const float m = static_cast<float>(fonts.MeasureWidth({FontFace::Sans, 32, false}, "M"));
    // The ten CJK characters make four lines because three fit into the width of four M: 3 + 3 + 3
    // + 1. The long word stays on one line though it needs 10 M and has 3.
    const WrapCase cases[] = {
        {"MMM MMM", 4, 2, "two words, room for one"},
        {"MMM MMM", 8, 1, "both fit"},
        {"MMM\xC2\xA0MMM", 4, 1, "a no-break space keeps the words together"},
        {"RECOMMENCER\xC2\xA0?", 6, 1, "the French question mark stays on its word"},
        {"MMM\nMMM", 20, 2, "a line break always breaks"},
        {"关卡关卡关卡关卡关卡", 4, 4, "CJK breaks between characters"},
        {"MMMMMMMMMM", 3, 1, "a long word overflows rather than splitting"},
    };
    for (const WrapCase& c : cases) {
        const TextLayout l = Lay(c.text, {m * c.widthInChars, 1000});
        EXPECT_EQ(l.lineCount, c.lines) << c.note;
    }
    // Thai has no spaces between words: it breaks between letters, keeping every line inside the rect,
    // and its marks stay with their letter, so no line starts with one.
    const TextLayout thai = Lay("ที่จะเริ่มต้นที่จะเริ่มต้น", {m * 2, 1000});
    EXPECT_GE(thai.lineCount, 3);
    for (const PlacedRun& run : thai.runs) EXPECT_LE(run.x + run.width, m * 2 + 0.5f);
    // A run's begin is a byte offset into the plain text, so the same source is parsed again to
    // decode the character each run starts with.
    RichTextDocument doc;
    ParseRichText("ที่จะเริ่มต้นที่จะเริ่มต้น", true, doc);
    for (const PlacedRun& run : thai.runs) {
        EXPECT_FALSE(IsCombining(DecodeUtf8(doc.plain, static_cast<std::size_t>(run.begin)).code));
    }
}

TEST_F(Shaping, AlignmentPlacesLinesInsideTheRect) {
    TextStyle style;
    style.alignment = TextAnchor::LowerRight;
    const TextLayout l = Lay("LEVEL", {500, 300}, style);
    ASSERT_EQ(l.runs.size(), 1u);
    // Layout coordinates start at the rect's top left with y growing downwards, so a lower right
    // line ends at x 500 and y 300. Vertically about one pixel of slack is allowed.
    EXPECT_NEAR(l.runs[0].x + l.runs[0].width, 500, 0.01f);
    EXPECT_NEAR(l.runs[0].y + l.runs[0].height, 300, 1.01f);
    style.alignment = TextAnchor::MiddleCenter;
    const TextLayout c = Lay("LEVEL", {500, 300}, style);
    // Equal margins mean x = (500 - width) / 2, which is the same as 2x + width = 500.
    EXPECT_NEAR(c.runs[0].x * 2 + c.runs[0].width, 500, 1);
}

TEST(TextComponent, BestFitShrinksLongTextIntoItsRect) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& text = UiWorld::Box("Terms", canvas, {540, 960}, {300, 120}).AddComponent<Text>(
        "Nous respectons ta vie privée. En continuant, tu confirmes avoir plus de 16\xC2\xA0" "ans.");
    text.SetFontSize(60);
    // Best fit may pick a size from 10 up to the 60 set above.
    text.SetBestFit(true, 10);
    w.Step();
    EXPECT_LT(text.ResolvedFontSize(), 60);
    EXPECT_GE(text.ResolvedFontSize(), 10);
    EXPECT_LE(text.Layout().height, 120.5f);
    // The same text without best fit overflows its rect.
    text.SetBestFit(false);
    w.Step();
    EXPECT_GT(text.Layout().height, 120);
}

TEST(TextComponent, FindsTheLinkUnderAPointAndTheDeviceSeesThePlainText) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& text = UiWorld::Box("Consent", canvas, {540, 960}, {1000, 100}).AddComponent<Text>(
        "Read our <#0059FF><link=\"id_1\">privacy policy</link></color>");
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::MiddleLeft);
    w.Step();
    const TextLayout& l = text.Layout();
    const PlacedRun* linkRun = nullptr;
    for (const PlacedRun& r : l.runs) {
        if (r.link >= 0) linkRun = &r;
    }
    ASSERT_NE(linkRun, nullptr);
    const Rect rect = text.GetRectTransform()->ScreenRect();
    // Screen y grows upwards and layout y downwards, so the run's middle is measured down from the
    // rect's top edge. With a rect at y 910 and height 100, a run at y 30 and height 40 has its
    // middle at 910 + 100 - 30 - 20 = 960.
    const Vec2 onLink{rect.x + linkRun->x + linkRun->width / 2, rect.y + rect.height - linkRun->y - linkRun->height / 2};
    EXPECT_EQ(text.LinkAt(onLink), "id_1");
    // Left alignment puts the unlinked word "Read" at this point, and a point without a link
    // yields an empty id.
    EXPECT_EQ(text.LinkAt({rect.x + 5, onLink.y}), "");
    EXPECT_EQ(text.LinkAt({onLink.x, rect.y + rect.height + 50}), "");
    ASSERT_EQ(w.overlay.texts.size(), 1u);
    EXPECT_EQ(w.overlay.texts[0].first, "Read our privacy policy");
    // Headless: measured, never rasterised.
    EXPECT_EQ(w.overlay.created, 0u);
    EXPECT_EQ(w.overlay.updates, 0);
}

TEST(TextComponent, ATextFadedOutByItsGroupIsNotReported) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& o = UiWorld::Box("Label", canvas, {540, 960}, {400, 100});
    o.AddComponent<Text>("LEVEL");
    auto& group = o.AddComponent<CanvasGroup>();
    w.Step();
    EXPECT_EQ(w.overlay.texts.size(), 1u);
    group.alpha = 0;
    // The overlay keeps what earlier steps recorded, so without clearing it the text from the
    // first step would still be listed.
    w.overlay.Clear();
    w.Step();
    EXPECT_TRUE(w.overlay.texts.empty());
}

TEST(GlyphAtlasCache, RunsAreRasterisedOnceAndReused) {
    UiWorld w;
    w.ui->SetOverlay(&w.overlay, true);
    if (!w.ui->Fonts().HasFace(FontFace::Sans)) GTEST_SKIP() << "Noto fonts are not installed";
    auto& canvas = w.Canvas();
    UiWorld::Box("A", canvas, {540, 960}, {600, 100}).AddComponent<Text>("LEVEL 1");
    UiWorld::Box("B", canvas, {540, 700}, {600, 100}).AddComponent<Text>("LEVEL 1");
    w.Step();
    ASSERT_NE(w.ui->Atlas(), nullptr);
    // Both boxes show the same string in the same style, so one rasterised run serves two quads.
    // The steps further down must neither rasterise nor upload again.
    EXPECT_EQ(w.ui->Atlas()->RasterisedRuns(), 1);
    ASSERT_EQ(w.overlay.quads.size(), 2u);
    EXPECT_TRUE(w.overlay.quads[0].alphaTexture);
    EXPECT_EQ(w.overlay.quads[0].texture, w.ui->Atlas()->Texture());
    w.Step(3);
    EXPECT_EQ(w.ui->Atlas()->RasterisedRuns(), 1);
    EXPECT_EQ(w.overlay.updates, 1);
}

}  // namespace
