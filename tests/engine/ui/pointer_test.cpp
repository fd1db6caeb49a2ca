/*
 * Follows pointer input from a press on screen to the object that receives it, covering hit order,
 * blocking, selection, clicks and scrolling. Two helper structs build the scenes: Screenful stacks
 * two overlapping buttons over a full-screen area that logs its events, and ScrollList puts a
 * button in a tall scrolling column. A tap goes to the topmost target under the point, so what
 * reaches the log is what the buttons let through. Tests that need to look between press, move and
 * release drive the harness by hand, with a Step after each action.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"

namespace {

using namespace engine;
using namespace engine::ui;
using uitest::PointerLog;
using uitest::UiWorld;
using Log = std::vector<std::string>;

// A full-screen play area under the UI, as the game sets it up, and two overlapping buttons above it.
struct Screenful {
    // Members are initialized in declaration order and depend on it: the canvas needs the world,
    // and the play area needs the canvas and the log. The order also sets the stacking, as later
    // siblings lie on top, so the play area must come before the buttons.
    UiWorld w{1080, 1920};
    std::shared_ptr<Log> log = std::make_shared<Log>();
    SceneObject& canvas = w.Canvas();
    SceneObject& playArea = [this]() -> SceneObject& {
        auto& o = CreateUIObject("PlayArea", &canvas);
        o.GetComponent<RectTransform>()->StretchToParent();
        // A fully transparent image still takes pointers, which lets the play area receive taps
        // without being visible.
        o.AddComponent<Image>().color = Color::Clear();
        o.AddComponent<PointerLog>(log);
        return o;
    }();
    // Lower spans x 250..550 and Upper 450..750, so a tap at 500 hits both, at 300 only Lower and
    // at 650 only Upper.
    Button& lower = UiWorld::MakeButton("Lower", canvas, {400, 400}, {300, 300});
    Button& upper = UiWorld::MakeButton("Upper", canvas, {600, 400}, {300, 300});
    int lowerClicks = 0;
    int upperClicks = 0;
    Screenful() {
        // The listeners capture this, so a Screenful has to stay where it was built.
        lower.onClick.AddListener([this] { ++lowerClicks; });
        upper.onClick.AddListener([this] { ++upperClicks; });
    }
};

TEST(PointerRouting, TheTopmostTargetTakesTheClickAndTheRestGoesToThePlayArea) {
    Screenful s;
    s.w.Step();
    s.w.Tap({500, 400});  // both buttons overlap here; the later sibling is on top
    EXPECT_EQ(s.upperClicks, 1);
    EXPECT_EQ(s.lowerClicks, 0);
    s.w.Tap({300, 400});  // only the lower one
    EXPECT_EQ(s.lowerClicks, 1);
    EXPECT_TRUE(s.log->empty());
    s.w.Tap({900, 1500});  // no button: the play area
    // The exit comes last, after the click, because the finger is gone once the tap ends.
    EXPECT_EQ(*s.log, (Log{"PlayArea:down", "PlayArea:up", "PlayArea:click", "PlayArea:exit"}));

    // Reordering the siblings puts the lower button on top.
    s.lower.Object().SetAsLastSibling();
    s.w.Tap({500, 400});
    EXPECT_EQ(s.lowerClicks, 2);
    EXPECT_EQ(s.upperClicks, 1);
}

// Three ways to take the upper button out of hit testing. In each case the tap must reach whatever
// lies beneath, and not just be lost.
TEST(PointerRouting, InactiveDisabledAndNonTargetElementsLetEventsThrough) {
    struct Case {
        const char* name;
        void (*change)(Button& upper);
    };
    const Case cases[] = {
        {"object inactive", [](Button& b) { b.Object().SetActive(false); }},
        {"image disabled", [](Button& b) { b.GetComponent<Image>()->SetEnabled(false); }},
        {"not a raycast target", [](Button& b) { b.GetComponent<Image>()->raycastTarget = false; }},
    };
    for (const Case& c : cases) {
        Screenful s;
        c.change(s.upper);
        s.w.Step();
        s.w.Tap({650, 400});  // upper only: falls through to the play area
        s.w.Tap({500, 400});  // overlap: falls through to the lower button
        EXPECT_EQ(s.upperClicks, 0) << c.name;
        EXPECT_EQ(s.lowerClicks, 1) << c.name;
        // The play area took the first tap and loses its selection to the lower button.
        EXPECT_EQ(*s.log, (Log{"PlayArea:down", "PlayArea:up", "PlayArea:click", "PlayArea:exit", "PlayArea:deselect"}))
            << c.name;
    }
}

TEST(PointerRouting, AHigherCanvasWinsOverHierarchyOrder) {
    Screenful s;
    auto& popup = s.w.Canvas(10, "Popup");
    int popupClicks = 0;
    // Lies wholly inside the lower button's area, so without the canvas order either one could
    // take the tap.
    UiWorld::MakeButton("Ok", popup, {300, 400}, {100, 100}).onClick.AddListener([&] { ++popupClicks; });
    s.w.Step();
    s.w.Tap({300, 400});
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(s.lowerClicks, 0);
}

// The dimmer is added after the buttons and covers the whole canvas, so its panel is hit first.
// With blocksRaycasts off, the panel under the group is skipped as well and the button beneath
// gets the tap.
TEST(PointerRouting, ABlockingCanvasGroupStopsEventsAndANonBlockingOneLetsThemThrough) {
    Screenful s;
    auto& dimmer = CreateUIObject("Dimmer", &s.canvas);
    dimmer.GetComponent<RectTransform>()->StretchToParent();
    auto& group = dimmer.AddComponent<CanvasGroup>();
    auto& panel = CreateUIObject("Panel", &dimmer);
    panel.GetComponent<RectTransform>()->StretchToParent();
    panel.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    s.w.Step();
    s.w.Tap({650, 400});
    EXPECT_EQ(s.upperClicks, 0);
    EXPECT_TRUE(s.log->empty());

    group.blocksRaycasts = false;
    s.w.Tap({650, 400});
    EXPECT_EQ(s.upperClicks, 1);

    // A non-interactable group still takes the press, but its buttons do not react.
    group.blocksRaycasts = true;
    group.interactable = false;
    // As the dimmer's last child the button lies above the panel and is hit, yet it does not
    // click. The group makes it non-interactable although its own flag is untouched.
    s.upper.Object().SetParent(&dimmer);
    s.w.Tap({650, 400});
    EXPECT_EQ(s.upperClicks, 1);
    EXPECT_FALSE(s.upper.IsInteractable());
}

TEST(PointerRouting, ClickListenersRunInOrderAndANonInteractableButtonIgnoresClicks) {
    Screenful s;
    std::vector<int> order;
    s.upper.onClick.AddListener([&] { order.push_back(1); });
    const ListenerId second = s.upper.onClick.AddListener([&] { order.push_back(2); });
    s.upper.onClick.AddListener([&] { order.push_back(3); });
    // Removing the middle listener by its id leaves the order of the others unchanged.
    s.upper.onClick.RemoveListener(second);
    s.w.Step();
    s.w.Tap({650, 400});
    EXPECT_EQ(order, (std::vector<int>{1, 3}));

    s.upper.interactable = false;
    s.w.Tap({650, 400});
    EXPECT_EQ(s.upperClicks, 1);
    // The tint shows the disabled state without touching the image's own colour.
    const Image& image = *s.upper.GetComponent<Image>();
    EXPECT_EQ(image.color, Color::White());
    EXPECT_EQ(image.tint, s.upper.colors.disabledColor);
}

// The up event still goes to the object that was pressed, after its exit. A click needs the
// release to be over that same object, and the button under the finger gets none because the press
// did not start there.
TEST(PointerRouting, ReleasingAwayFromThePressedObjectSendsExitAndNoClick) {
    Screenful s;
    s.w.Step();
    auto& h = s.w.harness;
    h.Press(s.w.Px({900, 1500}));
    h.Step();
    h.Move(s.w.Px({650, 400}));
    h.Step();
    h.Release();
    h.Step();
    EXPECT_EQ(*s.log, (Log{"PlayArea:down", "PlayArea:exit", "PlayArea:up"}));
    EXPECT_EQ(s.upperClicks, 0);
}

TEST(PointerRouting, PressingElsewhereDeselectsThePreviousTarget) {
    Screenful s;
    s.w.Step();
    s.w.Tap({900, 1500});
    EXPECT_EQ(s.w.ui->Selected(), &s.playArea);
    // Cleared so that the first entry belongs to the second tap, showing that the old target hears
    // of its deselection.
    s.log->clear();
    s.w.Tap({650, 400});
    EXPECT_EQ(s.log->front(), "PlayArea:deselect");
    EXPECT_EQ(s.w.ui->Selected(), &s.upper.Object());
}

TEST(PointerRouting, AHandlerThatThrowsIsLoggedAndTheNextEventStillArrives) {
    Screenful s;
    // Added after the counting listener, which has therefore already run when this one throws. The
    // exception must not escape the tap or stop the next one.
    s.upper.onClick.AddListener([] { throw std::runtime_error("boom"); });
    s.w.Step();
    s.w.Tap({650, 400});
    s.w.Tap({650, 400});
    EXPECT_EQ(s.upperClicks, 2);
}

// A scroll view: a 600 × 400 viewport with a 600 × 1400 column of buttons, anchored to its top.
struct ScrollList {
    UiWorld w{1080, 1920};
    SceneObject& canvas = w.Canvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* item = nullptr;
    int itemClicks = 0;
    ScrollList() {
        auto& view = UiWorld::Box("Scroll View", canvas, {540, 960}, {600, 400});
        view.AddComponent<Image>();
        view.AddComponent<Mask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto& c = CreateUIObject("Content", &view);
        content = c.GetComponent<RectTransform>();
        // Stretched across the viewport and hung from its top edge, so the width is 600 and
        // anchoredPosition.y is the distance scrolled, 0 at the top.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1400};
        scroll->content = content;
        item = &UiWorld::MakeButton("Item", c, {300, 50}, {600, 100});
        auto& rt = *item->GetComponent<RectTransform>();
        // Re-anchored to the content's top-left corner, 150 units down. The viewport's top is at
        // 1160, so the item is centred at (540, 1010) and covers y 960..1060.
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.anchoredPosition = {300, -150};
        item->onClick.AddListener([this] { ++itemClicks; });
    }
};

TEST(ScrollView, DraggingMovesTheContentAndCancelsTheButtonClick) {
    ScrollList s;
    s.w.Step();
    EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 1);  // showing the top
    auto& h = s.w.harness;
    h.Tap({540, 1000});  // the item, without moving: a click
    EXPECT_EQ(s.itemClicks, 1);

    // The same point that clicked before, but now the pointer travels. Once that becomes a drag,
    // the scroll view takes over and the button drops its press.
    h.Press({540, 1000});
    h.Step();
    for (int y = 1020; y <= 1200; y += 20) {
        h.Move({540, static_cast<float>(y)});
        h.Step();
    }
    // Dragged 200 pixels up: the content follows the finger from where it went down.
    EXPECT_NEAR(s.content->anchoredPosition.y, 200, 0.01f);
    // The scroll range is 1400 - 400 = 1000 units and 1 means the top, so 200 units give 1 - 200 /
    // 1000 = 0.8.
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 0.8f, 0.001f);
    h.Release();
    h.Step();
    EXPECT_EQ(s.itemClicks, 1);
    EXPECT_FALSE(s.item->IsPressed());
}

TEST(ScrollView, ReleasedContentCoastsThenStopsAtTheEnd) {
    ScrollList s;
    s.w.Step();
    auto& h = s.w.harness;
    h.Press({540, 900});
    h.Step();
    // Five moves of 40 pixels give the content an upward velocity, which it keeps on release.
    for (int i = 1; i <= 5; ++i) {
        h.Move({540, 900.0f + 40.0f * static_cast<float>(i)});
        h.Step();
    }
    h.Release();
    h.Step();
    const float released = s.content->anchoredPosition.y;
    EXPECT_GT(s.scroll->Velocity().y, 0);
    h.Step(10);
    EXPECT_GT(s.content->anchoredPosition.y, released);  // inertia
    // Long enough for the motion to die out or reach the end; either way the velocity must be
    // exactly 0.
    h.Step(600);
    // The content never leaves the viewport: at most 1000 units up (1400 - 400).
    EXPECT_LE(s.content->anchoredPosition.y, 1000.01f);
    EXPECT_EQ(s.scroll->Velocity().y, 0);

    s.scroll->SetNormalizedPosition({0, 0.5f});
    s.w.Step();
    // Half of the 1000-unit range.
    EXPECT_NEAR(s.content->anchoredPosition.y, 500, 0.01f);
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 0.5f, 0.001f);
}

}  // namespace
