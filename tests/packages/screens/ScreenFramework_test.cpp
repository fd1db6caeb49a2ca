// The screen framework: the manager's three effects and its 0.3 s hide, element lookup, the bar's
// segments, the package switch, the breadth-first finder and the dimmer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/UI.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/ChildObjectsFinder.h"
#include "packages/screens/DarkBackground.h"
#include "packages/screens/ProgressBar.h"
#include "packages/screens/Toggle.h"
#include "packages/screens/UIBaseClass.h"
#include "packages/screens/presets/ScreenStateReader.h"
#include "packages/screens/testing/TestScreens.h"

namespace {
namespace TestScreens = packages::screens::testing;

using packages::screens::LunaVexScreensManager;

// Each root from BuildScreens holds a child named after it, such as StartScreenElement. Both
// lookups are dereferenced directly, so pass only roots that were built.
engine::SceneObject& Element(const LunaVexScreensManager& manager, const char* root) {
    return *manager.Root(root)->FindChild(std::string(root) + "Element");
}

// The manager is built inside the harness and given one frame to start before a test calls it, so
// the tests begin from a settled scene.
struct ScreensTest : ::testing::Test {
    engine::testkit::Harness harness;
    LunaVexScreensManager& manager = TestScreens::BuildScreens();
    ScreensTest() { harness.Step(); }
    // Frames until a hide started now has ended (0.3 s at 60 frames a second, and one to spare).
    void AfterHide() { harness.Step(20); }
};

TEST_F(ScreensTest, ShowingAScreenHidesTheOthersChildrenAtOnceAndTheirRootsLater) {
    manager.ShowStartScreen();
    // Lets the hides set off by this first show run out, so that what follows is due to the second
    // show alone.
    AfterHide();
    manager.ShowGameScreen();
    EXPECT_TRUE(TestScreens::Showing(manager, "GameScreen"));
    EXPECT_TRUE(TestScreens::Showing(manager, "StartScreen")) << "the root goes 0.3 s later";
    EXPECT_FALSE(Element(manager, "StartScreen").ActiveSelf()) << "its children go at once";
    // 12 frames are 0.2 s, still short of the 18 that the hide lasts.
    harness.Step(12);
    EXPECT_TRUE(TestScreens::Showing(manager, "StartScreen"));
    AfterHide();
    EXPECT_FALSE(TestScreens::Showing(manager, "StartScreen"));
    EXPECT_TRUE(TestScreens::Showing(manager, "GameScreen"));
    // The finished hides must also leave the manager's pending list, or a later call would have
    // stale ones to deal with.
    EXPECT_FALSE(manager.HidesPending());
}

TEST_F(ScreensTest, AnOverlayLeavesTheScreenBelowItUp) {
    manager.ShowStartScreen();
    AfterHide();
    // Settings is an overlay: showing it hides no other root, unlike ShowGameScreen above.
    manager.ShowSettingsScreen();
    AfterHide();
    EXPECT_TRUE(TestScreens::Showing(manager, "StartScreen"));
    EXPECT_TRUE(TestScreens::Showing(manager, "Settings"));
    manager.HideSettingsScreen();
    AfterHide();
    EXPECT_FALSE(TestScreens::Showing(manager, "Settings"));
    EXPECT_TRUE(TestScreens::Showing(manager, "StartScreen")) << "hiding one screen hides only that one";
}

TEST_F(ScreensTest, ASecondCallInsideTheHideFinishesTheEarlierHides) {
    manager.ShowStartScreen();
    AfterHide();
    manager.ShowFinalScreen();
    // 6 of the start screen's 18 frames have passed when the next call comes.
    harness.Step(6);  // 0.1 s
    manager.HideFinalScreen();
    // The start screen's hide was cut short: its root goes now instead of staying up half hidden.
    EXPECT_FALSE(TestScreens::Showing(manager, "StartScreen"));
    // Only the earlier hides are finished early. The final screen's hide begins with this call and
    // has its full 18 frames ahead.
    EXPECT_TRUE(TestScreens::Showing(manager, "FinalScreen")) << "the final screen's own hide runs its 0.3 s";
    AfterHide();
    for (const char* root : TestScreens::kScreenRoots) EXPECT_FALSE(TestScreens::Showing(manager, root)) << root;
}

TEST_F(ScreensTest, ShowingAScreenWhoseHideIsPendingKeepsItUp) {
    manager.ShowGameScreen();
    AfterHide();
    manager.HideGameScreen();
    // The hide is 3 frames in, with 15 to go. If the show did not cancel it, it would take the
    // root down during the 20 frames that follow.
    harness.Step(3);
    manager.ShowGameScreen();
    AfterHide();
    EXPECT_TRUE(TestScreens::Showing(manager, "GameScreen"));
}

TEST_F(ScreensTest, AnOverlayShownWhileItsHideIsPendingStaysUp) {
    manager.ShowStartScreen();
    AfterHide();
    // From here the hides of the other roots are due at frame 18. Settings is shown at frame 3 and
    // the pause screen at frame 6, and the checks come at frame 26, after all of them would have
    // struck.
    manager.ShowGameScreen();  // the level starts: every other root, the pause screen's too, is hidden
    harness.Step(3);
    manager.ShowSettingsScreen();
    harness.Step(3);
    // Each overlay must withdraw its own root from the pending hides and leave the rest, so
    // StartScreen still goes.
    manager.ShowPauseScreen();
    AfterHide();
    EXPECT_TRUE(TestScreens::Showing(manager, "Settings"));
    EXPECT_TRUE(TestScreens::Showing(manager, "PauseScreen"));
    EXPECT_TRUE(TestScreens::Showing(manager, "GameScreen"));
    EXPECT_FALSE(TestScreens::Showing(manager, "StartScreen")) << "the other hides still run";
}

TEST_F(ScreensTest, HidingLeavesTheMainPresetAndPlaysTheHideAnimation) {
    engine::SceneObject& root = *manager.Root("StartScreen");
    engine::SceneObject& main = engine::ui::CreateUIObject("Main", &root);
    // The flag marks this object as the main preset, which the hide passes over when it switches
    // off a root's children.
    main.AddComponent<packages::screens::ScreenStateReader>()._mainPreset = true;
    engine::SceneObject& animated = engine::ui::CreateUIObject("Animated", &root);
    animated.AddComponent<packages::screens::UIBaseClass>();
    // The controller has a Hide trigger but no transition that would use it up, so the test can
    // still find it set after the hide has begun.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("Hide");
    controller->AddState("Idle", nullptr);
    animated.AddComponent<engine::Animator>(controller);
    manager.ShowStartScreen();
    harness.Step();
    manager.ShowGameScreen();
    EXPECT_TRUE(main.ActiveSelf()) << "the main preset is the hide routine's to leave alone";
    EXPECT_TRUE(animated.ActiveSelf()) << "an element with a Hide animation leaves 0.2 s later";
    EXPECT_TRUE(animated.GetComponent<engine::Animator>()->GetBool("Hide"));
    // 13 frames, just past the 12 that make 0.2 s and before the root itself goes at 18.
    harness.Step(13);
    EXPECT_FALSE(animated.ActiveSelf());
}

TEST(ScreensManager, AnUnauthoredFinalScreenGoesOnToTheNextLevel) {
    // The level-flow screens are authored later; until then the manager plays their continue.
    engine::testkit::Harness harness;
    // The false argument leaves out the screens, so the manager has no final screen to show.
    LunaVexScreensManager& empty = TestScreens::BuildScreens(false);
    harness.Step();
    // The store is read apart from the scene: the continue reloads it, and its objects with it.
    const auto level = [] { return packages::screens::BaseGameWrapper().GetСurrentLevel(); };
    // The reference is not used after this call: the continue reloads the scene that the manager
    // belongs to.
    empty.ShowFinalScreen();
    // 50 frames are 0.83 s and the 20 below bring it to 1.17 s, so the two checks stand on either
    // side of one second.
    harness.Step(50);
    EXPECT_EQ(level(), 1) << "not before a second";
    harness.Step(20);
    EXPECT_EQ(level(), 2);
}

TEST(GetElement, FindsDirectChildrenOrGrandchildrenDepthFirst) {
    engine::testkit::Harness harness;
    engine::SceneObject& screen = engine::ui::CreateUIObject("Screen");
    auto& controller = screen.AddComponent<packages::screens::BaseScreenController>();
    engine::SceneObject& first = engine::ui::CreateUIObject("First", &screen);
    // Two objects share the name Target, at different depths, so each search mode can be told
    // apart by which of them it returns.
    engine::SceneObject& nested = engine::ui::CreateUIObject("Target", &first);
    engine::SceneObject& direct = engine::ui::CreateUIObject("Target", &screen);
    // Without the flag only the direct children are looked at, so the nested one is passed over
    // although it was created first.
    EXPECT_EQ(&controller.GetElement("Target"), &direct);
    EXPECT_EQ(&controller.GetElement("Target", true), &nested) << "child 0's own children come before child 1";
    // FindElement returns null for a missing name, while GetElement ends the program, as the death
    // test below shows.
    EXPECT_EQ(packages::screens::FindElement(screen, "Deeper", true), nullptr);
    // This one lies three levels below the screen, one more than the deep search reaches.
    engine::ui::CreateUIObject("Deeper", &nested);
    EXPECT_EQ(packages::screens::FindElement(screen, "Deeper", true), nullptr) << "two levels only";
}

TEST(GetElementDeathTest, AMissingElementIsFatalWithItsName) {
    // The harness is made inside the statement, so it lives only in the child process that dies.
    // The second argument is matched against the child's error output, so the message and the
    // element's name in it are part of the contract.
    EXPECT_DEATH(
        {
            engine::testkit::Harness harness;
            engine::ui::CreateUIObject("Screen").AddComponent<packages::screens::BaseScreenController>().GetElement("Button_Play");
        },
        "Button_Play are not found!");
}

TEST(BaseScreenController, WithoutAManagerUsesOrAddsAStoreOnItsOwnObject) {
    engine::testkit::Harness harness;
    auto& controller = engine::CreateObject("Controller").AddComponent<packages::screens::BaseScreenController>();
    harness.Step();
    ASSERT_NE(controller.BaseWrapper(), nullptr);
    // The object had no store of its own, so the controller has added one. Without a manager it
    // has no level loader to offer, and the accessors return null instead of failing.
    EXPECT_NE(controller.GetComponent<packages::screens::BaseGameWrapper>(), nullptr);
    EXPECT_EQ(controller.LevelLoader(), nullptr);
    EXPECT_EQ(controller.ScenManager(), nullptr);
}

TEST(BaseScreenController, WithAManagerTakesTheObjectsItNames) {
    engine::testkit::Harness harness;
    // The manager has to be in the scene before the controller's first frame, which is when the
    // controller gets the objects checked here.
    LunaVexScreensManager& manager = TestScreens::BuildScreens();
    auto& controller = engine::CreateObject("Controller").AddComponent<packages::screens::BaseScreenController>();
    harness.Step();
    EXPECT_EQ(controller.ScenManager(), &manager);
    engine::SceneObject* level = engine::Find("LevelManager");
    EXPECT_EQ(controller.BaseWrapper(), level->GetComponent<packages::screens::BaseGameWrapper>());
    EXPECT_EQ(controller.LevelLoader(), level->GetComponent<packages::screens::LunaVexLevelManager>());
    // With a manager present no second store may appear on the controller's own object.
    EXPECT_EQ(controller.GetComponent<packages::screens::BaseGameWrapper>(), nullptr);
}

// The main slider is declared before the ProgressBar, so it already hangs below the bar when that
// component is added and can be collected as one of the segments.
struct ProgressBarTest : ::testing::Test {
    engine::testkit::Harness harness;
    engine::SceneObject& barObject = engine::ui::CreateUIObject("Bar");
    engine::ui::Slider& main = engine::ui::CreateUIObject("MainSlider", &barObject).AddComponent<engine::ui::Slider>();
    packages::screens::ProgressBar& bar = barObject.AddComponent<packages::screens::ProgressBar>();
    // Reads the sliders in list order, which is the order in which the segments fill.
    std::vector<float> Values() const {
        std::vector<float> out;
        for (const auto& slider : bar.SlidersList) out.push_back(slider->Value());
        return out;
    }
};

TEST_F(ProgressBarTest, SegmentsShareTheWidthAndFillInOrder) {
    bar.SetSliderCount(3);
    ASSERT_EQ(bar.RectSlidersList.size(), 3u);
    // Segments are 100 wide and one width apart, centred on 0: segment i of n is at (i - (n - 1) /
    // 2) * 100.
    const float xs[] = {-100, 0, 100};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(bar.RectSlidersList[static_cast<std::size_t>(i)]->sizeDelta.x, 100);
        EXPECT_FLOAT_EQ(bar.RectSlidersList[static_cast<std::size_t>(i)]->anchoredPosition.x, xs[i]);
    }
    // One unit of progress is one full segment. Segment i shows the value minus i, held between 0
    // and 1, so 1.5 gives 1, 0.5 and 0.
    bar.UpdateProgressValue(1.5f);
    EXPECT_EQ(Values(), (std::vector<float>{1, 0.5f, 0}));
    EXPECT_FLOAT_EQ(bar.GetСurrentValue(), 1.5f);
}

TEST_F(ProgressBarTest, TheCountIsFixedByTheFirstCallAndTheMainSliderCollectedOnce) {
    bar.SetSliderCount(4);
    // Switching the bar off and on repeats whatever it does when enabled. Collecting the main
    // slider again would leave five sliders in the list instead of four.
    barObject.SetActive(false);
    barObject.SetActive(true);
    // A second count is ignored, so the segments built by the first call stay as they are.
    bar.SetSliderCount(2);
    EXPECT_EQ(bar.Count(), 4);
    EXPECT_EQ(bar.SlidersList.size(), 4u);
    bar.UpdateProgressValue(2.25f);
    EXPECT_EQ(Values(), (std::vector<float>{1, 1, 0.25f, 0}));
}

// The fixture wires the toggle by hand: the knob and the panel first, then the listeners, and the
// start state last.
struct ToggleTest : ::testing::Test {
    engine::testkit::Harness harness;
    engine::SceneObject& object = engine::ui::CreateUIObject("Toggle_Sound");
    engine::SceneObject& knob = engine::ui::CreateUIObject("Handle", &object);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    engine::ui::Image& panel = object.AddComponent<engine::ui::Image>();
    packages::screens::Toggle& toggle = object.AddComponent<packages::screens::Toggle>();
    int ons = 0, offs = 0;
    ToggleTest() {
        toggle._handle = knob.GetComponent<engine::ui::RectTransform>();
        toggle._togglePanel = &panel;
        toggle.ThenTurnOn.AddListener([this] { ++ons; });
        toggle.ThenTurnOff.AddListener([this] { ++offs; });
        // Set after the listeners are in place, so the turn to the start state is counted too.
        // This is why the test below expects one "on" before any click.
        toggle.SetActiveState(true);
    }
};

TEST_F(ToggleTest, StartsAtItsStateAndAClickDuringATurnIsIgnored) {
    harness.Step(5);
    EXPECT_EQ(ons, 1);
    // The knob rests at x = 30 for on and x = -30 for off. The tolerance allows it to stop about
    // one unit away.
    EXPECT_NEAR(knob.GetComponent<engine::ui::RectTransform>()->anchoredPosition.x, 30, 1.01f);
    EXPECT_EQ(panel.color, toggle.TurnOnColor);
    button.Press();
    harness.Step();
    // Were this press accepted, it would turn the toggle back on and the checks for off below
    // would fail.
    button.Press();  // inside the 0.3-speed turn
    harness.Step(60);
    EXPECT_EQ(offs, 1);
    EXPECT_FALSE(toggle.ActiveState());
    EXPECT_NEAR(knob.GetComponent<engine::ui::RectTransform>()->anchoredPosition.x, -30, 1.01f);
    EXPECT_EQ(panel.color, toggle.TurnOffColor);
    // The turn is over, so clicks are taken again. The second "on" counted below comes from this
    // one.
    button.Press();
    harness.Step(60);
    EXPECT_TRUE(toggle.ActiveState());
    EXPECT_EQ(ons, 2);
}

TEST(ChildObjectsFinder, ListsTheParentThenLevelByLevel) {
    engine::testkit::Harness harness;
    engine::SceneObject& root = engine::CreateObject("R");
    engine::SceneObject& a = engine::CreateObject("A", &root);
    // A1 is created before B, so a list in creation order or a depth-first one would put it ahead
    // of B. Only a walk by levels gives the expected names.
    engine::CreateObject("A1", &a);
    engine::SceneObject& b = engine::CreateObject("B", &root);
    engine::CreateObject("B1", &b);
    std::vector<std::string> names;
    for (auto* object : packages::screens::ChildObjectsFinder::FindDeepChildren(root)) names.push_back(object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"R", "A", "B", "A1", "B1"}));
}

TEST(DarkBackground, FadesInToJustAboveItsAlphaAndOutToNothing) {
    engine::testkit::Harness harness;
    engine::SceneObject& dimmer = engine::ui::CreateUIObject("Dimmer");
    // Off while the fields are set, so that the fade, which starts on activation, uses these
    // values and not the defaults.
    dimmer.SetActive(false);
    auto& image = engine::ui::CreateUIObject("Image", &dimmer).AddComponent<engine::ui::Image>();
    auto& dark = dimmer.AddComponent<packages::screens::DarkBackground>();
    dark._maxAlpha = 0.5f;
    dark._dimmingSpeed = 0.2f;
    dark._color = {0, 0, 0, 1};
    dimmer.SetActive(true);
    harness.Step(30);
    // The alpha rises by 0.2 a step: 0.2, 0.4, 0.6. At 0.4 it is still under the maximum of 0.5,
    // so one more step is taken and 0.6 stays.
    EXPECT_NEAR(image.color.a, 0.6f, 1e-4f) << "the last alpha set is the first above the maximum";
    dark.Disappear();
    harness.Step(30);
    // Once faded out the dimmer switches off its own object, so it no longer covers the screens
    // below.
    EXPECT_FALSE(dimmer.ActiveSelf());
}

}  // namespace
