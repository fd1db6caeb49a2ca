/*
 * Drives a toggle, a slider, a drop-down and a text field with simulated taps, drags and typing,
 * and checks both the state they end in and the events they raise. Each test builds its own
 * UiWorld, puts a control on a canvas and has a listener push what it receives into a local
 * vector, so a missing or repeated event shows up as a wrong length. Tests that use the pointer
 * step one frame before the first tap or press. Setters called directly take effect at once, while
 * pointer input and queued keys need a frame to be processed.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"

namespace {

using namespace engine;
using namespace engine::ui;
using uitest::UiWorld;

// The toggle starts on, so the first tap turns it off. An event is raised only by a notifying call
// that really flips the state: of the three setter calls after the tap, just SetIsOn(true) adds
// one.
TEST(ToggleEvents, FireOnlyWhenTheStateChanges) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& o = UiWorld::Box("Sound", canvas, {500, 500}, {100, 100});
    o.AddComponent<Image>();
    auto& check = UiWorld::Box("Check", o, {50, 50}, {40, 40}).AddComponent<Image>();
    auto& toggle = o.AddComponent<Toggle>();
    // The graphic follows the state: its image is disabled while the toggle is off.
    toggle.graphic = &check;
    std::vector<bool> events;
    toggle.onValueChanged.AddListener([&](bool on) { events.push_back(on); });
    w.Step();
    EXPECT_TRUE(toggle.IsOn());

    w.Tap({500, 500});
    EXPECT_EQ(events, (std::vector<bool>{false}));
    EXPECT_FALSE(check.Enabled());
    toggle.SetIsOn(false);  // unchanged: silent
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle.IsOn());
    // A toggle that is not interactable ignores the tap, so the count stays at the two events
    // already seen.
    toggle.interactable = false;
    w.Tap({500, 500});
    EXPECT_EQ(events.size(), 2u);
}

// One SetValue call on a slider limited to min..max, with the value it should hold afterwards. The
// slider starts at min, so a case whose expected value equals min must raise no event.
struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

TEST(SliderEvents, SetValueClampsRoundsAndFiresOncePerChange) {
    // Out-of-range input is clamped (7 becomes 1, -3 becomes 0), whole-number sliders round to the
    // nearest (2.6 to 3, -4.4 to -4), and NaN ends at the minimum.
    const SliderCase cases[] = {
        {0, 1, false, 0.4f, 0.4f},  {0, 1, false, 7, 1},  {0, 1, false, -3, 0},
        {0, 10, true, 2.6f, 3},     {-5, 5, true, -4.4f, -4}, {0, 1, false, std::nanf(""), 0},
    };
    for (const SliderCase& c : cases) {
        UiWorld w;
        auto& canvas = w.Canvas();
        auto& slider = UiWorld::Box("Slider", canvas, {540, 500}, {400, 40}).AddComponent<Slider>();
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        // Starting from min without notifying, and before the listener is added, keeps the setup
        // out of the recorded events.
        slider.SetValueWithoutNotify(c.min);
        std::vector<float> events;
        slider.onValueChanged.AddListener([&](float v) { events.push_back(v); });
        slider.SetValue(c.set);
        // Setting the same value again must stay silent, which is why one event is the most a case
        // can expect.
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.expected) << c.set;
        EXPECT_EQ(events.size(), c.expected == c.min ? 0u : 1u) << c.set;
    }
}

TEST(SliderEvents, PressingAndDraggingSetTheValueAndTheFillFollows) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& o = UiWorld::Box("Volume", canvas, {540, 500}, {400, 40});
    o.AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    auto& fill = CreateUIObject("Fill", &o);
    fill.AddComponent<Image>();
    // The fill's right anchor tracks the slider's normalized value, so at 0.5 the fill ends
    // halfway along.
    slider.fillRect = fill.GetComponent<RectTransform>();
    std::vector<float> events;
    slider.onValueChanged.AddListener([&](float v) { events.push_back(v); });
    w.Step();
    auto& h = w.harness;
    // Press and Move take effect in the Step that follows, hence the pairs below. Here (640 - 340)
    // / 400 = 0.75, and the later move to 440 gives 100 / 400 = 0.25.
    h.Press({640, 500});  // the slider spans x 340..740: three quarters
    h.Step();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5);
    h.Move({440, 500});
    h.Step();
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-5);
    h.Move({900, 500});  // past the end: clamped
    h.Step();
    h.Release();
    h.Step();
    EXPECT_EQ(slider.Value(), 1);
    // Three events for 0.75, 0.25 and 1; the release adds none.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(slider.fillRect->anchorMax.x, 1);
    // The fill is updated inside SetValue itself, as no frame runs before the check.
    slider.SetValue(0.5f);
    EXPECT_EQ(slider.fillRect->anchorMax.x, 0.5f);
}

TEST(DropdownChoice, OpensAListAndChoosingAnOptionFiresOnceAndCloses) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& o = UiWorld::Box("GetXButtonType", canvas, {540, 1500}, {400, 80});
    o.AddComponent<Image>();
    auto& caption = UiWorld::Box("Label", o, {200, 40}, {400, 80}).AddComponent<Text>();
    // Keeps the caption out of hit testing, since it covers the drop-down and would otherwise lie
    // in front of its image.
    caption.raycastTarget = false;
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.captionText = &caption;
    dropdown.SetOptions({"default", "reward_based", "countdown", "reward_based_countdown", "two_buttons", "next"});
    std::vector<int> events;
    dropdown.onValueChanged.AddListener([&](int v) { events.push_back(v); });
    w.Step();
    EXPECT_EQ(caption.GetText(), "default");

    // The first tap only opens the list. The rows are separate targets below the control, so
    // choosing one takes a second tap.
    w.Tap({540, 1500});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Rows of 80 below the drop-down's bottom edge (1460): the third row's centre is at 1460 - 200.
    w.Tap({540, 1260});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(events, (std::vector<int>{2}));
    EXPECT_EQ(caption.GetText(), "countdown");

    // Opening and tapping beside the list closes it without a change.
    w.Tap({540, 1500});
    ASSERT_TRUE(dropdown.IsExpanded());
    w.Tap({100, 100});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(events.size(), 1u);

    // Indices past the end clamp to the last of the six options, 5. IndexOf reports an absent
    // option as -1.
    dropdown.SetValue(99);
    EXPECT_EQ(dropdown.Value(), 5);
    EXPECT_EQ(dropdown.IndexOf("two_buttons"), 4);
    EXPECT_EQ(dropdown.IndexOf("missing"), -1);
}

// Text sent to a field of the given content type, and what the field should keep of it.
struct EntryCase {
    InputContentType type;
    const char* typed;
    const char* expected;
};

TEST(NumberEntry, TypedTextIsFilteredByContentTypeAndEndEditFiresOnDeselectOrSubmit) {
    // Filtering goes character by character and depends on position: in "12a-3" the letter and the
    // minus are dropped because a minus counts only at the start, and in "1.2.3" just the second
    // point goes. Standard fields keep everything.
    const EntryCase cases[] = {
        {InputContentType::IntegerNumber, "12a-3", "123"},
        {InputContentType::IntegerNumber, "-40", "-40"},
        {InputContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputContentType::DecimalNumber, "-0.5x", "-0.5"},
        {InputContentType::Standard, "abc ÄŸ", "abc ÄŸ"},
    };
    for (const EntryCase& c : cases) {
        UiWorld w;
        auto& canvas = w.Canvas();
        auto& o = UiWorld::Box("Input", canvas, {540, 500}, {300, 80});
        o.AddComponent<Image>();
        auto& field = o.AddComponent<InputField>();
        field.contentType = c.type;
        std::vector<std::string> ended;
        field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
        w.Step();
        w.ui->SendText("9");  // not focused yet: ignored
        w.Tap({540, 500});
        ASSERT_TRUE(field.IsFocused());
        w.ui->SendText(c.typed);
        EXPECT_EQ(field.GetText(), c.expected);
        // The field covers x 390..690 and y 460..540, so this tap misses it. Losing the focus ends
        // the edit once, with the filtered text.
        w.Tap({100, 100});  // elsewhere: deselected
        EXPECT_FALSE(field.IsFocused());
        EXPECT_EQ(ended, (std::vector<std::string>{c.expected}));
    }
}

TEST(NumberEntry, BackspaceRemovesWholeCharactersAndSubmitEndsTheEdit) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& o = UiWorld::Box("Input", canvas, {540, 500}, {300, 80});
    o.AddComponent<Image>();
    auto& field = o.AddComponent<InputField>();
    // The limit counts characters, not bytes: "aäbcd" is cut to "aäbc", although ä takes two bytes
    // in UTF-8. Two backspaces then remove c and b.
    field.characterLimit = 4;
    std::vector<std::string> changes, ended;
    field.onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    w.Step();
    w.Tap({540, 500});
    w.ui->SendText("aäbcd");
    EXPECT_EQ(field.GetText(), "aäbc");
    w.ui->SendBackspace();
    w.ui->SendBackspace();
    EXPECT_EQ(field.GetText(), "aä");
    // Submitting ends the edit and also clears the selection.
    w.ui->SendSubmit();
    EXPECT_EQ(ended, (std::vector<std::string>{"aä"}));
    EXPECT_EQ(w.ui->Selected(), nullptr);
    // Setting the text from code reports a value change but does not count as ending an edit.
    field.SetText("7");
    EXPECT_EQ(changes.back(), "7");
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace

// Covers the path from the input queue to the focused field, where the tests above call the UI
// directly. Queued entries are applied in order during the next frame: "12", then "3", then one
// backspace leave "12".
TEST(NumberEntry, TypedTextAndEditKeysArriveThroughTheInputQueue) {
    UiWorld w;
    auto& canvas = w.Canvas();
    auto& o = UiWorld::Box("Input", canvas, {540, 500}, {300, 80});
    o.AddComponent<Image>();
    auto& field = o.AddComponent<InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    w.Step();
    w.Tap({540, 500});
    engine::Input& input = *engine::Input::Get();
    input.QueueText("12");
    input.QueueText("3");
    input.QueueEditKey(engine::Input::EditKey::Backspace);
    EXPECT_EQ(field.GetText(), "") << "queued input waits for the next frame";
    w.Step();
    EXPECT_EQ(field.GetText(), "12");
    input.QueueEditKey(engine::Input::EditKey::Submit);
    w.Step();
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
}
