// Counts heap allocations, so it lives in a binary of its own.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace engine;
using namespace engine::ui;
using uitest::UiWorld;

// Keeps no quads, so the overlay itself does not allocate.
class CountingOverlay final : public Overlay {
public:
    // One fixed id serves for each texture, and the pixels are ignored.
    TextureId CreateTexture(int, int, const std::uint8_t*) override { return 1; }
    void UpdateTexture(TextureId, int, int, int, int, const std::uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void Submit(const OverlayQuad&) override { ++quads; }
    int quads = 0;
};

TEST(SteadyUiFrame, LayingOutDrawingAndRoutingTapsAllocatesNothing) {
    UiWorld w(1080, 1920);
    CountingOverlay overlay;
    w.ui->SetOverlay(&overlay, true);
    auto& canvas = w.Canvas();
    auto& play = CreateUIObject("PlayArea", &canvas);
    play.GetComponent<RectTransform>()->StretchToParent();
    play.AddComponent<Image>().color = Color::Clear();
    int clicks = 0;
    auto& button = UiWorld::MakeButton("Button_Play", canvas, {540, 300}, {400, 120});
    button.onClick.AddListener([&clicks] { ++clicks; });
    auto& label = UiWorld::Box("Label", button.Object(), {200, 60}, {400, 120}).AddComponent<Text>("TAP TO START");
    label.raycastTarget = false;
    // Mixes several scripts and adds an outline, so the measured frames include more than plain
    // Latin text.
    UiWorld::Box("Outlined", canvas, {540, 600}, {600, 100}).AddComponent<Text>("ที่จะเริ่มต้น 关卡 레벨").Object().AddComponent<Outline>();
    auto& list = UiWorld::Box("List", canvas, {540, 1200}, {800, 600});
    list.AddComponent<Image>();
    list.AddComponent<Mask>();
    list.AddComponent<VerticalLayoutGroup>().spacing = 10;
    // The rows need 20 * 80 + 19 * 10 = 1790 units in a list 600 high, so many lie outside the
    // mask.
    for (int i = 0; i < 20; ++i) {
        auto& row = UiWorld::Box("Row", list, {0, 0}, {800, 80});
        row.AddComponent<Image>();
        row.AddComponent<Toggle>();
        UiWorld::Box("Text", row, {400, 40}, {800, 80}).AddComponent<Text>("Vibration <#0059FF><b>on</b></color>");
    }
    // Warm-up: frames and both kinds of tap run once before counting starts, so one-time work such
    // as filling caches or growing buffers is not measured.
    w.Step(5);
    ASSERT_GT(overlay.quads, 0);
    w.Tap({540, 300});
    // Misses the button and the list, and lands on the play area.
    w.Tap({540, 1800});
    w.Step(5);
    ASSERT_EQ(clicks, 1);

    // The baseline. From here on, taps on the button, taps on the play area and idle frames must
    // not allocate at all.
    const int before = tests::Allocations();
    for (int i = 0; i < 20; ++i) {
        w.Tap({540, 300});
        w.Tap({540, 1800});
    }
    w.Step(20);
    EXPECT_EQ(tests::Allocations() - before, 0);
    // One warm-up click plus 20 measured ones, which proves the taps really were delivered while
    // allocations were counted.
    EXPECT_EQ(clicks, 21);
}

}  // namespace
