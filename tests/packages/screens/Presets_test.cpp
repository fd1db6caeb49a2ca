// Screen presets: delays, start positions and movement paths, the ads-dependent switch on the
// rewarded ad's loaded state and the network, and what a re-application does.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/app/TestHarness.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/screens/presets/ScreenStatePreset.h"
#include "packages/screens/presets/ScreenStateReader.h"
#include "tests/support/LogCapture.h"

namespace {

using packages::screens::MovementList;
using packages::screens::ScreenStatePreset;
using packages::screens::ScreenStateReader;

// Serves as both a component and the ads view, so a reader can be handed its scene object and ask
// it about ads. Only the rewarded ad's state can be changed by a test; the interstitial is
// reported as neither loaded nor showing, and the show and load calls do nothing.
struct StandInAds final : engine::Behaviour, packages::ads::IAdsManagerView {
    // Read afresh by each RewardedIsLoaded call, so a test can change it mid-run and the group
    // notices when it next asks.
    bool rewardedLoaded = false;
    bool IsShowingInterstitialAd() const override { return false; }
    bool InterstitialIsLoaded() const override { return false; }
    bool RewardedIsLoaded() const override { return rewardedLoaded; }
    void ShowBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void LoadInterstitial() override {}
    // The callbacks handed to the three ad calls that take them are dropped, so nothing that waits
    // for an ad to finish can be tested with this class.
    void ShowInterstitial(const std::string&, packages::ads::AdAction) override {}
    void ShowRewarded(const std::string&, packages::ads::AdAction, packages::ads::AdAction) override {}
    void ShowRewardedReverse(const std::string&, packages::ads::AdAction, packages::ads::AdAction) override {}
    void ShowSplash() override {}
};

// Members are built in the order declared: the harness comes first because the scene objects are
// made inside it, and the screen comes before the group that hangs below it.
struct PresetTest : ::testing::Test {
    engine::testkit::Harness harness;
    engine::SceneObject& screen = engine::ui::CreateUIObject("Screen");
    engine::SceneObject& group = engine::ui::CreateUIObject("Group", &screen);
    StandInAds& ads = engine::CreateObject("Ads").AddComponent<StandInAds>();
    PresetTest() {
        // The group stays off while a test adds components and fills in their fields. Switching it
        // on is what sets the presets going, so that has to be the last step of the setup.
        group.SetActive(false);
        engine::Input::SetReachable(true);
    }
    // Reachability is static and outlives the fixture. A test that ends offline would otherwise
    // pass that state on to whatever runs next.
    ~PresetTest() override { engine::Input::SetReachable(true); }

    // The element is a sibling of the group, not its child, so the group being off does not hide
    // it. Its own active flag alone tells whether a preset has shown it.
    engine::ui::RectTransform& Element(const std::string& name, bool active = false) {
        engine::SceneObject& element = engine::ui::CreateUIObject(name, &screen);
        element.SetActive(active);
        return *element.GetComponent<engine::ui::RectTransform>();
    }
    // One element shown after `delay`, from `start` when it is hidden, then along `path`.
    ScreenStatePreset& Preset(engine::ui::RectTransform& element, bool active, float delay, bool adsExist = false,
                              std::optional<engine::Vec2> start = {}, MovementList path = {}) {
        // Each call adds one more preset to the same group. The order of the calls is the order
        // GetComponents returns, which the tests on choosing between presets rely on.
        auto& preset = group.AddComponent<ScreenStatePreset>();
        preset.AdsExist = adsExist;
        // The seven lists run in parallel: entry i of each describes element i. A test that adds a
        // second element must push to all seven.
        preset.UiElements = {&element};
        preset.IsActive = {active};
        preset.EditStartPosition = {start.has_value()};
        // Without a start position the zero vector is only a filler that keeps this list as long
        // as the others; the false flag in EditStartPosition says not to use it.
        preset.NewStartPosition = {start.value_or(engine::Vec2{})};
        preset.StartTime = {delay};
        // A path counts as present when it has at least one time, so a single step at 0.0 still
        // moves the element.
        preset.MoveAfterStart = {!path.Time.empty()};
        preset.Movement = {path};
        return preset;
    }
    // Call this before the group is switched on, as the fields are set after the component is
    // added. The ads object is handed over even when the group does not depend on ads.
    ScreenStateReader& Reader(bool adsDependent) {
        auto& reader = group.AddComponent<ScreenStateReader>();
        reader._adsDependent = adsDependent;
        reader._adsObject = &ads.Object();
        return reader;
    }
    // Seconds on the fixed 60 Hz clock.
    void Seconds(float s) { harness.Step(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(PresetTest, AnElementShowsAfterItsDelayFromItsStartPosition) {
    auto& button = Element("Button");
    Preset(button, true, 0.5f, false, engine::Vec2{0, -400});
    Reader(false);
    group.SetActive(true);
    // Checked before any frame has run: the position is set on activation, not when the delay
    // ends, so the element is already in place when it appears.
    EXPECT_EQ(button.anchoredPosition, (engine::Vec2{0, -400}));
    // The 0.5 s delay is 30 frames. This stops after 27 and the next wait after 33, one on each
    // side of it.
    Seconds(0.45f);
    EXPECT_FALSE(button.Object().ActiveSelf());
    Seconds(0.1f);
    EXPECT_TRUE(button.Object().ActiveSelf());
}

// The start position is meant for hidden elements. Applying it to one already in view would make
// it jump, so {10, 20} has to survive.
TEST_F(PresetTest, AnElementAlreadyUpStaysUpWhereItIs) {
    auto& button = Element("Button", true);
    button.anchoredPosition = {10, 20};
    Preset(button, true, 0.5f, false, engine::Vec2{0, -400});
    Reader(false);
    group.SetActive(true);
    EXPECT_EQ(button.anchoredPosition, (engine::Vec2{10, 20}));
    EXPECT_TRUE(button.Object().ActiveSelf());
}

TEST_F(PresetTest, AMovementPathStartsEachStepAfterTheSumOfItsTimes) {
    auto& panel = Element("Panel", true);
    Preset(panel, true, 0, false, {}, MovementList{{0.2f, 0.3f}, {{0, 100}, {200, 100}}});
    Reader(false);
    group.SetActive(true);
    // 11 frames, one short of the 12 that make 0.2 s.
    Seconds(0.18f);
    EXPECT_EQ(panel.anchoredPosition, (engine::Vec2{0, 0})) << "nothing moves before 0.2 s";
    // Now at 17 frames, past the first step at 12 and well before the second at 30, which is 0.2 +
    // 0.3 s. Counting the second time from the start would give 18 instead.
    Seconds(0.1f);
    EXPECT_GT(panel.anchoredPosition.y, 0);
    EXPECT_EQ(panel.anchoredPosition.x, 0) << "the second step waits until 0.5 s";
    Seconds(3);
    // The tolerance of 1.5 accepts a movement that ends close to its target instead of exactly on
    // it.
    EXPECT_NEAR(panel.anchoredPosition.x, 200, 1.5f);
    EXPECT_NEAR(panel.anchoredPosition.y, 100, 1.5f);
}

TEST_F(PresetTest, AGroupWithoutAdsAppliesItsFirstPresetOnceAndNeverPolls) {
    auto& a = Element("A");
    auto& b = Element("B");
    Preset(a, true, 0);
    Preset(b, true, 0);
    auto& reader = Reader(false);
    group.SetActive(true);
    Seconds(0.1f);
    EXPECT_TRUE(a.Object().ActiveSelf());
    EXPECT_FALSE(b.Object().ActiveSelf());
    // Hiding A by hand is the probe: a second application would show it again at once, as its
    // delay is 0.
    a.Object().SetActive(false);
    Seconds(2.5f);
    EXPECT_FALSE(a.Object().ActiveSelf()) << "not applied again";
    EXPECT_EQ(reader.ActivePreset(), group.GetComponents<ScreenStatePreset>()[0]);
}

TEST_F(PresetTest, AnAdsDependentGroupFollowsTheRewardedAdAndTheNetwork) {
    auto& watch = Element("Button_Watch");
    auto& plain = Element("Button_Plain");
    // No ad: the plain button, after 0.5 s. An ad: the watch button at once.
    auto both = [&](bool adsExist, bool watchShown, float plainDelay) {
        // The helper fills in the watch button; the pushes below add the plain button as the
        // second entry, with the opposite visibility.
        auto& preset = Preset(watch, watchShown, 0, adsExist);
        preset.UiElements.push_back(&plain);
        preset.IsActive.push_back(!watchShown);
        preset.EditStartPosition.push_back(false);
        preset.NewStartPosition.push_back({});
        preset.StartTime.push_back(plainDelay);
        preset.MoveAfterStart.push_back(false);
        preset.Movement.push_back({});
    };
    both(false, false, 0.5f);
    both(true, true, 0);
    auto& reader = Reader(true);
    group.SetActive(true);
    EXPECT_FALSE(reader.AdsLoaded());
    Seconds(0.2f);
    ads.rewardedLoaded = true;  // the ad arrives before the plain button's delay is over
    Seconds(1.0f);
    EXPECT_TRUE(reader.AdsLoaded());
    EXPECT_TRUE(watch.Object().ActiveSelf());
    Seconds(1.0f);
    EXPECT_FALSE(plain.Object().ActiveSelf()) << "the plain button's pending activation was stopped";
    // The rewarded ad stays loaded here, so the change back can come only from the network.
    engine::Input::SetReachable(false);
    Seconds(1.1f);
    EXPECT_FALSE(reader.AdsLoaded()) << "offline, a loaded ad cannot be shown";
    // The plain button's 0.5 s delay starts again with the new preset. 0.6 s covers it even if the
    // switch came at the very end of the previous wait.
    Seconds(0.6f);
    EXPECT_TRUE(plain.Object().ActiveSelf());
    EXPECT_FALSE(watch.Object().ActiveSelf());
}

// Both presets ask for no ads, and no ad is loaded. An ads-dependent group takes the last match,
// while the group without ads above takes its first preset.
TEST_F(PresetTest, OfTwoMatchingPresetsTheLaterOneApplies) {
    auto& a = Element("A");
    auto& b = Element("B");
    Preset(a, true, 0, false);
    Preset(b, true, 0, false);
    auto& reader = Reader(true);
    group.SetActive(true);
    harness.Step();
    EXPECT_EQ(reader.ActivePreset(), group.GetComponents<ScreenStatePreset>()[1]);
    EXPECT_TRUE(b.Object().ActiveSelf());
    EXPECT_FALSE(a.Object().ActiveSelf());
}

TEST_F(PresetTest, AReappliedMovementReplacesTheRunningOne) {
    auto& panel = Element("Panel", true);
    auto& preset = Preset(panel, true, 0, false, {}, MovementList{{0.0f}, {{0, 3000}}});
    preset.MovementMaxSpeed = 0.01f;  // slow, so the movement is still running at the next poll
    // With no change of speed each step covers the same 1 % of the remaining distance, which is
    // what the closed formula below assumes.
    preset.MovementDeltaSpeed = 0;
    auto& reader = Reader(true);
    group.SetActive(true);
    Seconds(2.05f);
    // Each poll restarts the element's one movement; two stacked routines would have moved it
    // about twice as far by now.
    const float single = 3000 * (1 - std::pow(0.99f, 50.0f * 2.05f));
    // After 2.05 s at 50 steps a second, 0.99 to the power 102.5 is about 0.357, so one routine
    // has covered about 1929 of 3000. The 15 % margin puts the limit near 2218.
    EXPECT_LT(panel.anchoredPosition.y, single * 1.15f);
    EXPECT_NE(reader.ActivePreset(), nullptr);
}

TEST_F(PresetTest, AnAdsDependentGroupWithoutAdsLogsAndAppliesNothing) {
    tests::LogCapture log;
    auto& a = Element("A");
    Preset(a, true, 0);
    auto& reader = Reader(true);
    // Reader has just set the ads object, so it is cleared again before activation. The preset
    // asks for no ads and would match, yet it must stay unapplied.
    reader._adsObject = {};
    group.SetActive(true);
    Seconds(1.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No AdsManager found in the Group"));
    EXPECT_FALSE(a.Object().ActiveSelf());
}

}  // namespace
