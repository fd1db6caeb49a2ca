// The settings switches and their delayed reports, the rate-us table and the store request, the
// loading bar, the consent screens and the start screen's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/app/TestHarness.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UI.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "platform/services/DependencyCheck.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "packages/screens/Toggle.h"
#include "packages/screens/settings/RateUsTimeTable.h"
#include "packages/screens/settings/SettingsScreen.h"
#include "packages/screens/settings/Store.h"
#include "packages/screens/settings/StoreRequestRunner.h"
#include "packages/screens/start/ConsentScreens.h"
#include "packages/screens/start/FakeLoading.h"
#include "packages/screens/start/StartScreen.h"
#include "packages/screens/testing/TestScreens.h"
#include "platform/store-review/StoreReview.h"
#include "tests/support/LogCapture.h"

namespace {

namespace TestScreens = packages::screens::testing;
using engine::Preferences;

// Members are built in declaration order, so the harness exists before the screens are made in it,
// and the log is already capturing when the constructor body adds the analytics components. Moving
// `log` or `harness` below `manager` would break that order.
struct ScreensWithAnalytics : ::testing::Test {
    engine::testkit::Harness harness;
    tests::LogCapture log;
    packages::screens::LunaVexScreensManager& manager = TestScreens::BuildScreens();
    ScreensWithAnalytics() {
        // The analytics facade as the loading scene has it, with the platform services ready.
        auto& object = engine::CreateObject(packages::analytics::AnalyticsManager::ObjectName);
        object.AddComponent<packages::availability::ServicesAvailabilityComponent>();
        object.AddComponent<packages::analytics::AnalyticsInitialize>(true, false, "test-product-key");
        object.AddComponent<packages::analytics::AnalyticsManager>();
        // Waiting for the dependency checks before the first step means the components added above
        // meet a finished check on their first frame, so the tests need no extra frames for it.
        platform::DependencyCheck::Get().WaitForChecks();
        harness.Step();
    }
    // Counts whole lines, not parts of them: the text must equal the prefix plus the event name,
    // so a message with anything after the name is not counted. The level is ignored. The count
    // covers the whole test, which is why later checks expect 2 and not 1 after a second report.
    int Reported(const std::string& event) const {
        int n = 0;
        for (const auto& [level, text] : log.lines) n += text == "[Analytics Manager]: " + event ? 1 : 0;
        return n;
    }
    // A switch under the settings root: a button with the knob "Handle".
    packages::screens::Toggle& Switch(engine::SceneObject& parent, const char* name) {
        // The knob is created before the lookup by name, so the result of FindChild can be used
        // without a check. `_handle` is wired after the component is added, so callers finish
        // building their switches before they step the harness or show the screen.
        engine::SceneObject& object = engine::ui::CreateUIObject(name, &parent);
        engine::ui::CreateUIObject("Handle", &object);
        object.AddComponent<engine::ui::Button>();
        auto& toggle = object.AddComponent<packages::screens::Toggle>();
        toggle._handle = object.FindChild("Handle")->GetComponent<engine::ui::RectTransform>();
        return toggle;
    }
};

// The stored values must be in place before the screen is shown, since the switches take their
// first state from them. One starts on and the other off, so a switch that ignored the store would
// fail one of the two checks.
TEST_F(ScreensWithAnalytics, SettingsSwitchesChangeTheStoreAtOnceAndReportHalfASecondLater) {
    Preferences::SetInt("SettingsSound", 1);
    Preferences::SetInt("SettingsHaptic", 0);
    engine::SceneObject& root = *manager.Root("Settings");
    auto& sound = Switch(root, "Toggle_Sound");
    auto& haptic = Switch(root, "Toggle_Haptic");
    engine::ui::CreateUIObject("Button_GDPR", &root).AddComponent<engine::ui::Button>();
    root.AddComponent<packages::screens::SettingsScreen>();
    manager.ShowSettingsScreen();
    harness.Step(30);
    EXPECT_TRUE(sound.ActiveState()) << "each switch starts at what the store holds";
    EXPECT_FALSE(haptic.ActiveState());
    EXPECT_EQ(Preferences::GetInt("SettingsHaptic", -1), 0) << "drawing the stored state changes nothing";

    sound.GetComponent<engine::ui::Button>()->Press();
    harness.Step();
    EXPECT_EQ(Preferences::GetInt("SettingsSound", -1), 0) << "stored at once";
    // A step is about a sixtieth of a second, so half a second is about 30 steps. Here 1 + 25 = 26
    // steps have passed since the press, about 0.43 s, and nothing is reported yet. The next 10
    // make 36, about 0.6 s, and the report is there.
    harness.Step(25);
    EXPECT_EQ(Reported("Sound Changed"), 0);
    harness.Step(10);
    EXPECT_EQ(Reported("Sound Changed"), 1);

    // Two quick changes that end where they started report nothing.
    haptic.GetComponent<engine::ui::Button>()->Press();
    // 20 steps are about a third of a second, so the second press falls inside the delay of the
    // first. The value goes 0, 1, 0, and the 60 steps that follow are long enough for a report
    // from either press to have shown up.
    harness.Step(20);
    haptic.GetComponent<engine::ui::Button>()->Press();
    harness.Step(60);
    EXPECT_EQ(Preferences::GetInt("SettingsHaptic", -1), 0);
    EXPECT_EQ(Reported("Vibration Changed"), 0);

    // A report still comes when the pop-up closes inside the half second.
    sound.GetComponent<engine::ui::Button>()->Press();
    harness.Step();
    // The screen is hidden one step after the press, with the report still pending, so the delay
    // must not depend on the pop-up staying open. The expected 2 is the report from the first part
    // of the test plus this one.
    manager.HideSettingsScreen();
    harness.Step(60);
    EXPECT_EQ(Reported("Sound Changed"), 2);
}

// A level is due when it is at or past the target and its distance from the target is a multiple
// of the period: with target 3 and period 5, level 8 is 5 past and due, level 4 is 1 past and not.
// Periods of 0 and -1 act as 1, so with target 5 level 9 is due. Being offline or having clicked
// overrules a level that would be due.
TEST(RateUsTimeTable, DueAtTheTargetAndEveryPeriodAfterOnlineUntilClicked) {
    struct Case {
        int target, period, level;
        bool online, clicked, due;
    } cases[] = {
        {3, 5, 3, true, false, true},   {3, 5, 8, true, false, true},   {3, 5, 13, true, false, true},
        {3, 5, 4, true, false, false},  {3, 5, 2, true, false, false},  {3, 5, 8, false, false, false},
        {3, 5, 8, true, true, false},   {5, 0, 5, true, false, true},   {5, 0, 9, true, false, true},
        {5, 1, 4, true, false, false},  {5, -1, 7, true, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packages::screens::RateUsTimeTable::Due(c.level, c.target, c.period, c.online, c.clicked), c.due)
            << "T " << c.target << " P " << c.period << " level " << c.level << " online " << c.online << " clicked " << c.clicked;
    }
}

TEST(RateUsTimeTable, ReadsTheStoreAndTheNetwork) {
    engine::testkit::Harness harness;
    auto& table = engine::CreateObject("Table").AddComponent<packages::screens::RateUsTimeTable>();
    table._targetLevel = 5;
    table._periodicity = 0;
    harness.Step();
    // Level 6 is one past the target of 5, so it is due just when the period counts as 1. The
    // level is read when the question is asked: it is stored after the step and still counts.
    Preferences::SetInt("Level", 6);
    EXPECT_TRUE(table.RateUsExpected()) << "a period of 0 becomes 1";
    engine::Input::SetReachable(false);
    EXPECT_FALSE(table.RateUsExpected());
    // The network is put back before the click is stored, so the last refusal can come from the
    // click alone.
    engine::Input::SetReachable(true);
    Preferences::SetInt("RateUsClicked", 1);
    EXPECT_FALSE(table.RateUsExpected());
}

// The harness comes first because the two references below create objects in its world while the
// fixture is being built. The manifest override is static and would carry over into later tests,
// so the destructor clears it. Its body runs before the members are destroyed, hence while the
// harness that owns the folder still exists.
struct StoreTest : ::testing::Test {
    engine::testkit::Harness harness;
    packages::screens::BaseGameWrapper& wrapper = engine::CreateObject("State").AddComponent<packages::screens::BaseGameWrapper>();
    packages::screens::StoreRequestRunner& runner = engine::CreateObject("Runner").AddComponent<packages::screens::StoreRequestRunner>();
    ~StoreTest() override { packages::buildinfo::BuildManifestProvider::SetResourceOverride({}); }
    // Both manifests differ in the target name alone, which decides the kind of build. The
    // temporary stream is closed at the end of its statement, so the file is complete before the
    // provider is pointed at it. Tests call this before they create a store.
    void Distribution(bool distribution) {
        const auto path = harness.DataFolder() / "manifest.json";
        std::ofstream(path) << (distribution ? R"({"buildNumber":"7","cloudBuildTargetName":"android-distribution"})"
                                             : R"({"buildNumber":"7","cloudBuildTargetName":"android-development"})");
        packages::buildinfo::BuildManifestProvider::SetResourceOverride(path);
    }
};

TEST_F(StoreTest, OutsideDistributionTheStorePageOpensAndTheRequestIsRecorded) {
    Distribution(false);
    runner.Open(packages::screens::StoreFactory::CreateStore(""), &wrapper);
    harness.Step(2);
    // This has to be an ASSERT: the next line reads the first entry, which an empty list does not
    // have. The rfind from position 0 is a starts-with check, so whatever follows the store
    // address is left open.
    ASSERT_EQ(platform::Browser::Get().Opened().size(), 1u);
    EXPECT_EQ(platform::Browser::Get().Opened()[0].rfind(packages::screens::AndroidStore::StorePageAddress, 0), 0u);
    EXPECT_TRUE(wrapper.IsRateUsClicked());
    EXPECT_EQ(platform::StoreReview::Get().Requests(), 0);
}

// The same runner and wrapper are used twice, which shows that a failed request leaves the runner
// free for another. On failure the request is counted but nothing is launched or recorded, and the
// browser list, checked at the end for both rounds, shows that no store page is opened in its
// place.
TEST_F(StoreTest, ADistributionBuildAsksForTheReviewAndRecordsItOnlyWhenLaunched) {
    Distribution(true);
    platform::StoreReview::Get().SetFailRequests(true);
    runner.Open(packages::screens::StoreFactory::CreateStore(""), &wrapper);
    harness.Step(30);
    EXPECT_EQ(platform::StoreReview::Get().Requests(), 1);
    EXPECT_EQ(platform::StoreReview::Get().Launches(), 0);
    EXPECT_FALSE(wrapper.IsRateUsClicked()) << "a failed request is not a rating asked for";
    EXPECT_FALSE(runner.Running());

    platform::StoreReview::Get().SetFailRequests(false);
    runner.Open(packages::screens::StoreFactory::CreateStore(""), &wrapper);
    harness.Step(60);
    EXPECT_EQ(platform::StoreReview::Get().Launches(), 1);
    EXPECT_TRUE(wrapper.IsRateUsClicked());
    EXPECT_TRUE(platform::Browser::Get().Opened().empty());
}

// Level 3 equals the target, so a rating is due whatever the period is. The start screen is shown
// right after the final one, with no step between them, so the store request has to run outside
// the manager's own routines to be completed in the five steps that follow.
TEST_F(ScreensWithAnalytics, ADueRatingAtTheFinalScreenSurvivesTheNextShow) {
    Preferences::SetInt("Level", 3);
    auto& table = manager.Object().AddComponent<packages::screens::RateUsTimeTable>();
    table._targetLevel = 3;
    manager.Start();  // finds the table it now has
    manager.ShowFinalScreen();
    manager.ShowStartScreen();  // stops the manager's own routines
    harness.Step(5);
    auto* wrapper = engine::Find("LevelManager")->GetComponent<packages::screens::BaseGameWrapper>();
    EXPECT_TRUE(wrapper->IsRateUsClicked());
    EXPECT_EQ(platform::Browser::Get().Opened().size(), 1u);
}

struct LoadingBarTest : ::testing::Test {
    engine::testkit::Harness harness;
    engine::SceneObject& object = engine::ui::CreateUIObject("Loading");
    engine::ui::Slider& bar = engine::ui::CreateUIObject("Slider", &object).AddComponent<engine::ui::Slider>();
    engine::ui::Text& text = engine::ui::CreateUIObject("Text", &object).AddComponent<engine::ui::Text>("Loading");
    int started = 0, loaded = 0;
    // The object is switched off before the component is added, so loading cannot begin with half
    // its fields set. Tests activate the object once the bar, the text, the time and both
    // listeners are in place, and that activation starts the run.
    packages::screens::FakeLoading& Loading(float seconds, bool randomized) {
        object.SetActive(false);
        auto& loading = object.AddComponent<packages::screens::FakeLoading>();
        loading._progressBar = &bar;
        loading._progressText = &text;
        loading._loadingTime = seconds;
        loading._randomizeTime = randomized;
        loading.startAsyncLoadEvent.AddListener([this] { ++started; });
        loading.loadEvent.AddListener([this] { ++loaded; });
        return loading;
    }
};

TEST_F(LoadingBarTest, TheSteadyRunFillsOverItsTimeAndLoadsOnce) {
    Loading(2, false);
    object.SetActive(true);
    harness.Step();
    EXPECT_EQ(started, 1);
    harness.Step(60);
    // After 61 steps of the roughly 120 that two seconds take, the bar is about half full. One
    // step moves it by about 0.008, so the tolerance of 0.03 allows for three or four steps. The
    // text is written before the move and therefore still reads a value in the forties.
    EXPECT_NEAR(bar.Value(), 0.5f, 0.03f);
    EXPECT_EQ(text.GetText().rfind("Loading 4", 0), 0u) << text.GetText();
    // 131 steps in all go past the end of the run, so the check on `loaded` also shows that the
    // event does not fire again once the bar is full.
    harness.Step(70);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(text.GetText(), "Loading 100%") << "the text shows the value before each move";
}

// With no time to fill, both events still fire, and within a single step: listeners of the start
// event are not skipped.
TEST_F(LoadingBarTest, NoLoadingTimeLoadsAtOnce) {
    Loading(0, false);
    object.SetActive(true);
    harness.Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(LoadingBarTest, TheRandomizedRunHeadsForEachStopInTurn) {
    auto& loading = Loading(2, true);
    // Replacing the source of stops makes the run repeatable. It must be done before the object is
    // activated.
    loading.randomStops = [] { return std::vector<float>{0.3f, 1.0f}; };
    std::vector<float> values;
    object.SetActive(true);
    // The limit of 400 steps, over six seconds for a two second run, turns a run that never loads
    // into a failed check and not an endless loop. The body runs at least once, so `values` is not
    // empty when its last entry is read.
    for (int i = 0; i < 400 && loaded == 0; ++i) {
        harness.Step();
        values.push_back(bar.Value());
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_FLOAT_EQ(values.back(), 1);
    // The search compares floats exactly, so it passes only if the bar lands on the stop itself
    // and does not step over it. The sorted check then shows that the bar never moves back on its
    // way to the next stop.
    EXPECT_TRUE(std::find(values.begin(), values.end(), 0.3f) != values.end()) << "the bar stops at 0.3 first";
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(ScreensWithAnalytics, TheFirstConsentScreenRecordsTheFirstLaunchAndPlaySignsTheConsent) {
    engine::SceneObject& root = *manager.Root("GDPR");
    engine::ui::CreateUIObject("Button_Play", &root).AddComponent<engine::ui::Button>();
    auto& screen = root.AddComponent<packages::screens::GDPRScreen>();
    int bound = 0;
    screen._playButtonEvent.AddListener([&] { ++bound; });
    manager.ShowGDPRScreen();
    harness.Step();
    EXPECT_EQ(Reported("First Launch"), 1);
    EXPECT_EQ(Reported("Consent Window Shown"), 1);
    // The fallback of 1 differs from the expected 0, so the check passes only if the value was
    // really written. The consent check below uses a fallback of 0 against an expected 1 for the
    // same reason.
    EXPECT_EQ(Preferences::GetInt("FirstLaunch", 1), 0);
    // No step follows the press: the report, the stored consent and the scene's listener all
    // happen inside the call.
    root.FindChild("Button_Play")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(Reported("Consent Received"), 1);
    EXPECT_EQ(Preferences::GetInt("GDPRSigned", 0), 1);
    EXPECT_EQ(bound, 1) << "the scene's own listeners run too";
}

TEST_F(ScreensWithAnalytics, AConsentScreenForTheFirstLaunchOnlySitsOutOfViewAndReportsNoWindow) {
    Preferences::SetInt("FirstLaunch", 0);
    engine::SceneObject& root = *manager.Root("GDPR");
    engine::ui::CreateUIObject("Button_Play", &root).AddComponent<engine::ui::Button>();
    root.AddComponent<packages::screens::GDPRScreen>()._onlyFirstLounch = true;
    manager.ShowGDPRScreen();
    harness.Step();
    EXPECT_EQ(Reported("Consent Window Shown"), 0);
    EXPECT_EQ(Reported("First Launch"), 0);
    // The screen is moved far up and not judged by its active state, so the test looks at its
    // position. The two zero counts above show that being shown in this way sends neither event.
    EXPECT_GT(root.GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, 5000);
}

TEST(StartLoadingScreen, ShowsTheConsentUntilItIsGivenThenTheLoadingScreen) {
    // The harness lives inside the loop, so the second pass starts in a new world without the
    // first pass's canvas. Both screens start switched off, so the one found active was activated
    // by the component.
    for (const bool signedBefore : {false, true}) {
        engine::testkit::Harness harness;
        Preferences::SetInt("GDPRSigned", signedBefore ? 1 : 0);
        engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas");
        engine::SceneObject& consent = engine::ui::CreateUIObject("GDPR", &canvas);
        engine::SceneObject& loading = engine::ui::CreateUIObject("LoadingScreen", &canvas);
        consent.SetActive(false);
        loading.SetActive(false);
        canvas.AddComponent<packages::screens::StartLoadingScreen>();
        harness.Step();
        EXPECT_EQ(consent.ActiveSelf(), !signedBefore);
        EXPECT_EQ(loading.ActiveSelf(), signedBefore);
    }
}

TEST_F(ScreensWithAnalytics, TheStartScreenButtonsReportAndOpenTheirScreens) {
    engine::SceneObject& root = *manager.Root("StartScreen");
    for (const char* name : {"Button_Settings", "Button_Shop", "Button_DailyMissions"}) {
        engine::ui::CreateUIObject(name, &root).AddComponent<engine::ui::Button>();
    }
    root.AddComponent<packages::screens::StartScreen>();
    manager.ShowStartScreen();
    harness.Step();
    auto press = [&](const char* name) { root.FindChild(name)->GetComponent<engine::ui::Button>()->Press(); };
    press("Button_Settings");
    EXPECT_EQ(Reported("Settings Clicked"), 1);
    EXPECT_TRUE(TestScreens::Showing(manager, "Settings"));
    press("Button_Shop");
    EXPECT_EQ(Reported("Shop Clicked"), 1);
    EXPECT_TRUE(TestScreens::Showing(manager, "ShopScreen"));
    // One press gives two reports, the click and the opening of the shop, and both are there
    // without a step. The daily missions below are given 20 steps before the check, and by then
    // the start screen is no longer showing.
    EXPECT_EQ(Reported("Shop Opened"), 1);
    press("Button_DailyMissions");
    harness.Step(20);
    EXPECT_TRUE(TestScreens::Showing(manager, "DailyMissions"));
    EXPECT_FALSE(TestScreens::Showing(manager, "StartScreen"));
}

}  // namespace
