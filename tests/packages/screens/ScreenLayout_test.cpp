// The layout loader and its checker: a layout builds its tree, rects, widgets, presets and button
// bindings; names the code does not know and values it cannot use are reported.
#include <gtest/gtest.h>

#include "engine/app/TestHarness.h"
#include "engine/ui/UI.h"
#include "packages/screens/DarkBackground.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"
#include "packages/screens/presets/ScreenStatePreset.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Json;
using packages::screens::ScreenLayout;

// Component types and methods are looked up by name, so they have to be registered before a layout
// is built or checked. The constructor does so ahead of each test.
struct LayoutTest : ::testing::Test {
    engine::testkit::Harness harness;
    LayoutTest() { packages::screens::RegisterScreensLayoutTypes(); }
};

// Wraps the objects in the form the loader reads. The externals name objects that live outside the
// layout but may still be the target of a button.
Json Layout(Json objects, Json externals = Json::array()) { return {{"objects", std::move(objects)}, {"externals", externals}}; }

TEST_F(LayoutTest, BuildsTheTreeWithItsWidgetsAndKeepsTheTextOrder) {
    const Json layout = Layout(Json::parse(R"([{
        "name": "Canvas", "canvas": {"sortingOrder": 3},
        "children": [
          {"name": "Panel", "rect": {"anchor": [0.5, 0.5], "size": [600, 400]}, "image": {"sprite": "rounded", "color": "#203040"},
           "children": [{"name": "Title", "text": {"value": "Settings", "size": 72, "bold": true}},
                        {"name": "Hidden", "active": false, "text": {"value": "Second"}}]},
          {"name": "Footer", "text": {"value": "Third"}}
        ]}])"));
    std::vector<packages::screens::LayoutProblem> problems;
    auto roots = ScreenLayout::Build(layout, &problems);
    EXPECT_TRUE(problems.empty());
    // An ASSERT, since everything below reads roots[0].
    ASSERT_EQ(roots.size(), 1u);
    engine::SceneObject& panel = *roots[0]->FindChild("Panel");
    EXPECT_EQ(roots[0]->GetComponent<engine::ui::Canvas>()->sortingOrder, 3);
    EXPECT_EQ(panel.GetComponent<engine::ui::RectTransform>()->sizeDelta, (engine::Vec2{600, 400}));
    // The layout gives no image type: the "rounded" sprite brings the sliced one with it.
    EXPECT_EQ(panel.GetComponent<engine::ui::Image>()->type, engine::ui::ImageType::Sliced);
    EXPECT_FALSE(panel.FindChild("Hidden")->ActiveSelf());
    std::vector<std::string> texts;
    // The true argument takes in inactive objects; without it "Second" would be missing, as its
    // object is authored off.
    for (auto* text : roots[0]->GetComponentsInChildren<engine::ui::Text>(true)) texts.push_back(text->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"Settings", "Second", "Third"})) << "depth-first, as authored";
}

TEST_F(LayoutTest, AButtonCallsTheMethodItNamesOnItsTarget) {
    const Json layout = Layout(Json::parse(R"([
        {"name": "Target", "children": [{"name": "Child"}]},
        {"name": "Button", "image": {"raycast": true},
         "button": {"onClick": [{"target": "Child", "method": "SceneObject.Deactivate"}]}}])"));
    auto roots = ScreenLayout::Build(layout);
    // The target is named simply "Child" though it is nested under another root, so the lookup
    // covers the whole layout. No frame is stepped: the press acts at once.
    roots[1]->GetComponent<engine::ui::Button>()->Press();
    EXPECT_FALSE(roots[0]->FindChild("Child")->ActiveSelf());
}

TEST_F(LayoutTest, ThePresetArraysFollowTheirElements) {
    const Json layout = Layout(Json::parse(R"([{"name": "Root", "children": [
        {"name": "A"}, {"name": "B"},
        {"name": "Group", "components": [
          {"type": "ScreenStatePreset", "elements": ["../A", "../B"], "isActive": [true, false],
           "editStartPosition": [true, false], "newStartPosition": [[0, -300], [0, 0]], "startTime": [0.5, 0],
           "moveAfterStart": [true, false], "movement": [{"time": [0.2], "pos": [[0, 0]]}, {"time": [], "pos": []}]}]}]}])"));
    auto roots = ScreenLayout::Build(layout);
    auto* preset = roots[0]->FindChild("Group")->GetComponent<packages::screens::ScreenStatePreset>();
    ASSERT_NE(preset, nullptr);
    // The element paths start from the group that holds the preset, so "../A" is its sibling. The
    // size is asserted before the entries are read.
    ASSERT_EQ(preset->UiElements.size(), 2u);
    // Compares addresses, so the preset must hold the very object in the tree and not merely one
    // with the same name.
    EXPECT_EQ(&preset->UiElements[1]->Object(), roots[0]->FindChild("B"));
    EXPECT_EQ(preset->NewStartPosition[0], (engine::Vec2{0, -300}));
    EXPECT_EQ(preset->Movement[0].Time, std::vector<float>{0.2f});
}

TEST_F(LayoutTest, RefusesValuesThatCannotWork) {
    // Each row breaks one rule and leaves the others intact. The row with no speed, for instance,
    // lists no elements, so its arrays agree in length and only the speed is left to refuse. A
    // maximum alpha of 1 is refused because the fade ends at the first alpha above the maximum.
    struct Case {
        const char* what;
        const char* component;
        const char* problem;
    } cases[] = {
        {"short arrays", R"({"type": "ScreenStatePreset", "elements": ["."], "isActive": []})", "arrays shorter"},
        {"no movement speed", R"({"type": "ScreenStatePreset", "movementMinSpeed": 0})", "speeds"},
        {"a dimmer that never stops", R"({"type": "DarkBackground", "maxAlpha": 1})", "maxAlpha"},
        {"a dimmer that never moves", R"({"type": "DarkBackground", "dimmingSpeed": -0.1})", "dimmingSpeed"},
        {"a missing element", R"({"type": "ScreenStatePreset", "elements": ["../Nowhere"], "isActive": [true],
            "editStartPosition": [false], "newStartPosition": [[0,0]], "startTime": [0], "moveAfterStart": [false],
            "movement": [{"time": [], "pos": []}]})", "Nowhere"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so a message logged by one row cannot satisfy the next.
        tests::LogCapture log;
        std::vector<packages::screens::LayoutProblem> problems;
        // The list is optional; when given, it receives the same problem that goes to the log, and
        // both are checked.
        ScreenLayout::Build(Layout(Json::array({{{"name", "Object"}, {"components", Json::array({Json::parse(c.component)})}}})), &problems);
        // Exactly one problem is expected: a refused value must not set off further reports.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].what.find(c.problem), std::string::npos) << c.what << ": " << problems[0].what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.problem)) << c.what;
    }
    // A refused preset is not there to be applied half-way.
    auto roots = ScreenLayout::Build(Layout(Json::parse(R"([{"name": "O", "components": [{"type": "ScreenStatePreset", "elements": ["."]}]}])")));
    // The object itself is built and only the refused component is absent. No problem list is
    // passed here, and the refusal works without one.
    EXPECT_EQ(roots[0]->GetComponent<packages::screens::ScreenStatePreset>(), nullptr);
}

TEST_F(LayoutTest, TheCheckerReportsNamesTheCodeDoesNotKnow) {
    const Json layout = Layout(Json::parse(R"([{"name": "Root", "tag": "NoSuchTag", "animator": "NoSuchAnimator",
        "image": {"sprite": "no_such_sprite"},
        "button": {"onClick": [{"target": "Root", "method": "LunaVexScreensManager.NoSuchMethod"},
                               {"target": "Elsewhere", "method": "LunaVexScreensManager.ShowSettingsScreen"},
                               {"target": "Outside", "method": "LunaVexScreensManager.ShowStartScreen"}]},
        "components": [{"type": "NoSuchComponent"},
                       {"type": "DarkBackground", "done": [{"target": "Root", "method": "Nothing.Here"}]}]}])"),
                               Json::array({"Outside"}));
    // Check works on the layout alone, with no call to Build, so bad names can be found before
    // there is any scene.
    std::vector<std::string> found;
    for (const auto& problem : ScreenLayout::Check(layout)) found.push_back(problem.what);
    // The order is the checker's own, not that of the text: the animator is written before the
    // image but reported after its sprite. The "done" list of a component is checked in the same
    // way as a button's clicks.
    const std::vector<std::string> expected = {
        "unknown tag \"NoSuchTag\"",
        "unknown sprite \"no_such_sprite\"",
        "unknown animator \"NoSuchAnimator\"",
        "unknown method \"LunaVexScreensManager.NoSuchMethod\"",
        "no object \"Elsewhere\" to call LunaVexScreensManager.ShowSettingsScreen on",
        "unknown component \"NoSuchComponent\"",
        "unknown method \"Nothing.Here\"",
    };
    // Comparing the whole list also proves what is not reported: "Outside" is declared as an
    // external, so calling a method on it raises no problem, while "Elsewhere" does.
    EXPECT_EQ(found, expected);
}

}  // namespace
