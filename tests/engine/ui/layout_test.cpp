/*
 * Checks where UI elements land on screen and what gets drawn there, from canvas scaling and
 * anchors through layout groups to the quads sent to the overlay. The tests build a small
 * hierarchy, step a frame, then read ScreenRect or the recorded quads. Coordinates run from the
 * bottom-left corner with y pointing up, and the canvas reference size is 1080 x 1920 units.
 * Recorded quads pile up from frame to frame, so a test that draws again clears the overlay first.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"

namespace {

using namespace engine;
using namespace engine::ui;
using uitest::UiWorld;

// Compares within a hundredth of a pixel, as scaling leaves small rounding errors. x and y are the
// lower-left corner.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

// A window size and match setting with the pixel rects they should produce. A match of 0 scales by
// width / 1080, and 1 scales by height / 1920.
struct WindowCase {
    int width, height;
    float match;
    Rect topRight;  // a 200 x 100 badge pinned 50 units in from the top-right corner
    Rect stretched; // full stretch with offsets (10, 20) and (-30, -40)
};

class CanvasScaling : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CanvasScaling, PinnedAndStretchedRectsFollowTheWindow) {
    const WindowCase c = GetParam();
    UiWorld w(c.width, c.height);
    auto& canvas = w.Canvas();
    canvas.GetComponent<Canvas>()->matchWidthOrHeight = c.match;
    auto& badge = CreateUIObject("Badge", &canvas);
    auto& b = *badge.GetComponent<RectTransform>();
    // With anchors and pivot all in the top-right corner, anchoredPosition is the gap between the
    // badge's corner and the canvas's. At scale 1.25 in a 1080 x 2400 window the left edge is 1080
    // - 62.5 - 250 = 767.5.
    b.anchorMin = b.anchorMax = b.pivot = {1, 1};
    b.anchoredPosition = {-50, -50};
    b.sizeDelta = {200, 100};
    auto& panel = CreateUIObject("Panel", &canvas);
    auto& p = *panel.GetComponent<RectTransform>();
    p.SetAnchors({0, 0}, {1, 1});
    // Under full stretch the offsets are insets from the lower-left and upper-right corners. At
    // scale 1 the width is 1080 - 10 - 30 = 1040.
    p.SetOffsets({10, 20}, {-30, -40});
    w.Step();
    const Rect t = b.ScreenRect();
    ExpectRect(t, c.topRight.x, c.topRight.y, c.topRight.width, c.topRight.height);
    const Rect s = p.ScreenRect();
    ExpectRect(s, c.stretched.x, c.stretched.y, c.stretched.width, c.stretched.height);
}

INSTANTIATE_TEST_SUITE_P(TwoWindows, CanvasScaling,
                         ::testing::Values(
                             // The reference size: one pixel per unit.
                             WindowCase{1080, 1920, 0, {830, 1770, 200, 100}, {10, 20, 1040, 1860}},
                             // The desktop window is half the reference: everything halves.
                             WindowCase{540, 960, 0, {415, 885, 100, 50}, {5, 10, 520, 930}},
                             // A taller phone, matching width: same scale, the top edge moves up.
                             WindowCase{1080, 2400, 0, {830, 2250, 200, 100}, {10, 20, 1040, 2340}},
                             // The same phone matching height: 2400 / 1920 = 1.25 pixels per unit.
                             WindowCase{1080, 2400, 1, {767.5f, 2212.5f, 250, 125}, {12.5f, 25, 1030, 2325}}));

// Combines two scales, the canvas's 0.5 for a half-size window and the parent's own 2, then runs
// the conversion backwards from screen to local.
TEST(RectTransformGeometry, ChildrenScaleWithTheirParentAndConvertScreenPointsToLocal) {
    UiWorld w(540, 960);
    auto& canvas = w.Canvas();
    auto& parent = UiWorld::Box("Parent", canvas, {540, 960}, {400, 400});
    parent.SetLocalScale({2, 2, 1});
    auto& child = UiWorld::Box("Child", parent, {100, 100}, {50, 50});
    w.Step();
    const auto& prt = *parent.GetComponent<RectTransform>();
    const auto& crt = *child.GetComponent<RectTransform>();
    // Parent: 200 x 200 pixels at half scale, doubled about its centre (270, 480).
    ExpectRect(prt.ScreenRect(), 70, 280, 400, 400);
    // Child: 100 units from the parent's corner = 100 pixels once the parent doubles, 50 pixels wide.
    ExpectRect(crt.ScreenRect(), 145, 355, 50, 50);

    // Corner 0 is the lower-left and corner 2 the upper-right.
    const auto corners = crt.GetWorldCorners();
    EXPECT_EQ(corners[0].x, 145);
    EXPECT_EQ(corners[0].y, 355);
    EXPECT_EQ(corners[2].x, 195);
    EXPECT_EQ(corners[2].y, 405);
    Vec2 local;
    // (170, 380) is the child's centre, which is also its pivot, so it maps to the local origin.
    // The upper-right corner must map to the matching corner of LocalRect.
    ASSERT_TRUE(crt.ScreenPointToLocal({170, 380}, local));
    EXPECT_NEAR(local.x, 0, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4);
    ASSERT_TRUE(crt.ScreenPointToLocal({195, 405}, local));
    EXPECT_NEAR(local.x, crt.LocalRect().x + crt.LocalRect().width, 1e-3);
    EXPECT_NEAR(local.y, crt.LocalRect().y + crt.LocalRect().height, 1e-3);
}

TEST(RectTransformGeometry, SetSizeWithCurrentAnchorsGivesTheAskedSizeUnderStretchedAnchors) {
    UiWorld w(1080, 1920);
    auto& canvas = w.Canvas();
    auto& bar = CreateUIObject("Bar", &canvas);
    auto& rt = *bar.GetComponent<RectTransform>();
    // The anchors alone span half the canvas, 540 units. A width of 300 therefore needs a size
    // delta of 300 - 540 = -240, which the call has to work out.
    rt.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    w.Step();
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
    w.Step();
    EXPECT_NEAR(rt.Size().x, 300, 1e-3);
    EXPECT_NEAR(rt.ScreenRect().width, 300, 1e-3);
}

// Density is the dpi divided by 160, so the default of 240 gives 1.5. The defaults are read first,
// because the setters below replace them.
TEST(ScreenDefaults, PhoneDensityAndAFullScreenSafeAreaUnlessATestSetsOne) {
    UiWorld w(540, 960);
    EXPECT_EQ(Screen::Dpi(), 240);
    EXPECT_EQ(Screen::Density(), 1.5f);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeArea({0, 40, 540, 880});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 540, 880}));
    // Dragging needs more pixels on a denser screen.
    Screen::SetDpi(160);
    const float base = w.ui->DragThreshold();
    Screen::SetDpi(480);
    // The drag threshold is proportional to the dpi: 480 / 160 = 3.
    EXPECT_FLOAT_EQ(w.ui->DragThreshold(), base * 3);
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::Dpi(), 240) << "no dpi: the default";
}

TEST(DrawOrder, SiblingsDrawInOrderAndHigherCanvasesOnTop) {
    UiWorld w(1080, 1920);
    // Created first but with the higher order, so the result shows that the order number decides
    // between canvases, not the order of creation.
    auto& top = w.Canvas(5, "Top");
    auto& bottom = w.Canvas(0, "Bottom");
    UiWorld::Box("OnTop", top, {100, 100}, {10, 10}).AddComponent<Image>().color = Color::Red();
    UiWorld::Box("First", bottom, {100, 100}, {20, 20}).AddComponent<Image>().color = Color::Green();
    auto& second = UiWorld::Box("Second", bottom, {100, 100}, {30, 30});
    second.AddComponent<Image>().color = Color::Blue();
    w.Step();
    // Quads arrive back to front: the two siblings of the lower canvas, then the upper canvas.
    ASSERT_EQ(w.overlay.quads.size(), 3u);
    EXPECT_EQ(w.overlay.quads[0].color, Color::Green());
    EXPECT_EQ(w.overlay.quads[1].color, Color::Blue());
    EXPECT_EQ(w.overlay.quads[2].color, Color::Red());
    w.overlay.Clear();
    // Index 0 moves the blue box behind the green one, which swaps the first two quads.
    second.SetSiblingIndex(0);
    w.Step();
    ASSERT_EQ(w.overlay.quads.size(), 3u);
    EXPECT_EQ(w.overlay.quads[0].color, Color::Blue());
    EXPECT_EQ(w.overlay.quads[1].color, Color::Green());
}

// Group alpha multiplies into the children's colours, a mask passes its rect to the children as a
// clip, and an outline adds shifted copies before the graphic itself.
TEST(DrawOrder, CanvasGroupAlphaMasksAndOutlinesShapeTheQuads) {
    UiWorld w(1080, 1920);
    auto& canvas = w.Canvas();
    auto& faded = UiWorld::Box("Faded", canvas, {200, 200}, {100, 100});
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& inner = UiWorld::Box("Inner", faded, {50, 50}, {20, 20});
    inner.AddComponent<Image>().color = {1, 1, 1, 0.8f};
    auto& hidden = UiWorld::Box("Hidden", canvas, {500, 500}, {100, 100});
    hidden.AddComponent<CanvasGroup>().alpha = 0;
    hidden.AddComponent<Image>();
    auto& window = UiWorld::Box("Window", canvas, {800, 800}, {100, 100});
    window.AddComponent<Image>();
    window.AddComponent<Mask>().showMaskGraphic = false;
    // The centre lies on the window's right edge, so the box spans x 800..900 and half of it
    // sticks out past 850. The quad keeps its full rect and carries the clip rect separately.
    auto& overflowing = UiWorld::Box("Overflow", window, {100, 50}, {100, 20});
    overflowing.AddComponent<Image>();
    overflowing.AddComponent<Outline>().effectDistance = {2, -2};
    w.Step();
    // Faded: 0.8 × 0.5. Hidden: nothing. Window: its graphic hidden, the child's 4 outline copies and itself, clipped.
    ASSERT_EQ(w.overlay.quads.size(), 6u);
    EXPECT_NEAR(w.overlay.quads[0].color.a, 0.4f, 1e-5);
    for (std::size_t i = 1; i < 6; ++i) {
        const auto& q = w.overlay.quads[i];
        EXPECT_TRUE(q.clipped);
        EXPECT_EQ(q.clip, (Rect{750, 750, 100, 100}));
    }
    EXPECT_EQ(w.overlay.quads[5].rect, (Rect{800, 790, 100, 20}));
    // The first outline copy is shifted by the effect distance: 800 + 2 and 790 - 2.
    EXPECT_EQ(w.overlay.quads[1].rect, (Rect{802, 788, 100, 20}));
    EXPECT_EQ(w.overlay.quads[1].color.r, 0);
}

// The bar spans x 400..600, so a quarter filled from the left ends at 450. A pointer at 480 is
// inside the rect but outside the filled part, and passes through.
TEST(FilledImage, DrawsAndTakesPointersOnlyOnItsFilledPart) {
    UiWorld w(1080, 1920);
    auto& canvas = w.Canvas();
    auto& bar = UiWorld::Box("Bar", canvas, {500, 500}, {200, 50});
    auto& image = bar.AddComponent<Image>();
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.SetFillAmount(0.25f);
    w.Step();
    ASSERT_EQ(w.overlay.quads.size(), 1u);
    EXPECT_EQ(w.overlay.quads[0].rect, (Rect{400, 475, 50, 50}));
    // The texture is cut at the fill edge along with the rect, not squeezed into it.
    EXPECT_FLOAT_EQ(w.overlay.quads[0].uv1.x, 0.25f);
    EXPECT_EQ(w.ui->RaycastTopmost({420, 500}), &image);
    EXPECT_EQ(w.ui->RaycastTopmost({480, 500}), nullptr);
    // Fill amounts above 1 are clamped.
    image.SetFillAmount(3);
    EXPECT_EQ(image.FillAmount(), 1);

    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 2;  // from the top, clockwise: a quarter covers the upper-right
    image.SetFillAmount(0.25f);
    w.overlay.Clear();
    w.Step();
    EXPECT_FALSE(w.overlay.quads.empty());
    // The upper-right quarter starts at the centre (500, 500), so no quad may begin left of it or
    // below it.
    for (const auto& q : w.overlay.quads) {
        EXPECT_GE(q.rect.x, 500 - 0.01f);
        EXPECT_GE(q.rect.y, 500 - 0.01f);
    }
    EXPECT_EQ(w.ui->RaycastTopmost({590, 520}), &image);
    EXPECT_EQ(w.ui->RaycastTopmost({410, 520}), nullptr);
}

// The groups overwrite the positions given to Box, so rows and cells are created at {0, 0} and
// placed in the next frame.
TEST(LayoutGroups, VerticalRowsAndGridCellsArePlacedFromTheTopLeft) {
    UiWorld w(1080, 1920);
    auto& canvas = w.Canvas();
    auto& column = UiWorld::Box("Column", canvas, {300, 1000}, {400, 600});
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.padding = {10, 10, 20, 0};
    v.spacing = 10;
    // The rows' width is controlled and stretched to 400 - 10 - 10 = 380. Their height is not, so
    // it stays 100 and each row starts 110 below the last.
    v.childControlWidth = true;
    v.childForceExpandWidth = true;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(UiWorld::Box("Row", column, {0, 0}, {50, 100}).GetComponent<RectTransform>());
    auto& gridObject = UiWorld::Box("Grid", canvas, {800, 1000}, {250, 400});
    auto& grid = gridObject.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(UiWorld::Box("Cell", gridObject, {0, 0}, {1, 1}).GetComponent<RectTransform>());
    w.Step();
    // Column rect: x 100..500, top at 1300.
    for (int i = 0; i < 3; ++i) {
        const Rect r = rows[static_cast<std::size_t>(i)]->ScreenRect();
        EXPECT_NEAR(r.x, 110, 0.01f);
        EXPECT_NEAR(r.width, 380, 0.01f);
        EXPECT_NEAR(r.y + r.height, 1300 - 20 - 110.0f * static_cast<float>(i), 0.01f) << i;
        EXPECT_NEAR(r.height, 100, 0.01f);
    }
    // Grid rect: x 675..925, top 1200; two 100-wide columns fit in 250.
    const float xs[5] = {675, 785, 675, 785, 675};
    const float tops[5] = {1200, 1200, 1090, 1090, 980};
    for (int i = 0; i < 5; ++i) {
        const Rect r = cells[static_cast<std::size_t>(i)]->ScreenRect();
        EXPECT_NEAR(r.x, xs[i], 0.01f) << i;
        EXPECT_NEAR(r.y + r.height, tops[i], 0.01f) << i;
        EXPECT_NEAR(r.width, 100, 0.01f);
    }
    // An inactive child leaves no gap.
    rows[0]->Object().SetActive(false);
    // The next frame moves the second row up into the first slot, 1300 - 20 = 1280.
    w.Step();
    EXPECT_NEAR(rows[1]->ScreenRect().y + rows[1]->ScreenRect().height, 1280, 0.01f);
}

// The preview shares the RenderTexture and reads its texture id while drawing, so an id assigned
// later appears without setting the preview's texture again.
TEST(RawImagePreview, ShowsWhateverTextureTheCameraTargetHasNow) {
    UiWorld w(1080, 1920);
    auto& canvas = w.Canvas();
    auto target = std::make_shared<RenderTexture>();
    auto& preview = UiWorld::Box("Preview", canvas, {540, 960}, {400, 400}).AddComponent<RawImage>();
    preview.texture = target;
    w.Step();
    ASSERT_EQ(w.overlay.quads.size(), 1u);
    EXPECT_EQ(w.overlay.quads[0].texture, 0u);  // not made yet: plain white
    target->texture = 7;                         // the device made the camera's target
    w.overlay.Clear();
    w.Step();
    ASSERT_EQ(w.overlay.quads.size(), 1u);
    EXPECT_EQ(w.overlay.quads[0].texture, 7u);
    EXPECT_EQ(w.overlay.quads[0].rect, (Rect{340, 760, 400, 400}));
}

}  // namespace
