/*
 * Checks what the analytics facade sends for a call: the event name, its parameters and the
 * services that receive it. A table covers the plain events, and separate tests cover those that
 * add milestones, reach the social SDK or take free-form items. The tests build the facade through
 * the fixture, call it, and read back what the services recorded. Those records grow from call to
 * call, so a test that needs one call's events notes the size first or resets the service. The
 * last test has no fixture and expects the process to end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "packages/analytics/events/Events.h"
#include "tests/packages/analytics/AnalyticsTestSupport.h"

namespace {
using packages::analytics::AnalyticsManager;
using packages::analytics::EventParameters;
using tests::AnalyticsTest;

// One row of the table: a call to make on the facade and the first product event it must cause.
// The label serves failure messages and takes no part in the comparison.
struct EventCase {
    const char* label;
    std::function<void(AnalyticsManager&)> call;
    std::string name;
    EventParameters parameters;
};

// Builds the table once, on first use, and returns the same list afterwards. A label ending in a
// slash and a number marks a call with that many arguments: UnlockRandomClicked/2 passes item and
// price, so no type parameter is expected. LevelAchieved, InterstitialShown and RewardedShown have
// no row, as tests below cover them.
const std::vector<EventCase>& EventCases() {
    static const std::vector<EventCase> cases = {
        {"LevelFinished", [](auto& a) { a.LevelFinished(7, 3, "win"); }, "Level Finished",
         {{"level", 7}, {"resultStars", 3}, {"result", std::string("win")}}},
        {"LevelStarted", [](auto& a) { a.LevelStarted(7); }, "Level Started", {{"level", 7}}},
        {"LevelFailed", [](auto& a) { a.LevelFailed(7, 12); }, "Level Failed", {{"level", 7}, {"score", 12}}},
        {"LevelRestarted", [](auto& a) { a.LevelRestarted(8); }, "Level Restarted", {{"level", 8}}},
        {"LevelPaused", [](auto& a) { a.LevelPaused(8); }, "Level Paused", {{"level", 8}}},
        {"RewardedLevelSkipClicked", [](auto& a) { a.RewardedLevelSkipClicked(9); }, "Rewarded Level Skip Clicked",
         {{"level", 9}}},
        {"RewardedLevelSkipped", [](auto& a) { a.RewardedLevelSkipped(9); }, "Rewarded Level Skipped", {{"level", 9}}},
        {"RewardedRestartClicked", [](auto& a) { a.RewardedRestartClicked(2); }, "Rewarded Restart Clicked",
         {{"level", 2}}},
        {"RewardedLevelRestarted", [](auto& a) { a.RewardedLevelRestarted(2); }, "Rewarded Level Restarted",
         {{"level", 2}}},
        {"IncreaseRewardClicked", [](auto& a) { a.IncreaseRewardClicked(3, 150); }, "Increase Reward Clicked",
         {{"level", 3}, {"score", 150}}},
        {"RewardIncreased", [](auto& a) { a.RewardIncreased(3, 450); }, "Reward Increased",
         {{"level", 3}, {"score", 450}}},
        {"SoundChanged", [](auto& a) { a.SoundChanged("off"); }, "Sound Changed", {{"value", std::string("off")}}},
        {"VibrationChanged", [](auto& a) { a.VibrationChanged("on"); }, "Vibration Changed",
         {{"value", std::string("on")}}},
        {"BannerClicked", [](auto& a) { a.BannerClicked(); }, "Banner Clicked", {}},
        {"InterstitialClicked", [](auto& a) { a.InterstitialClicked(); }, "Interstitial Clicked", {}},
        {"RewardedClicked", [](auto& a) { a.RewardedClicked(); }, "Rewarded Clicked", {}},
        {"FirstLaunch", [](auto& a) { a.FirstLaunch(); }, "First Launch", {}},
        {"SettingsClicked", [](auto& a) { a.SettingsClicked(); }, "Settings Clicked", {}},
        {"ShopClicked", [](auto& a) { a.ShopClicked(); }, "Shop Clicked", {}},
        {"RateUsShown", [](auto& a) { a.RateUsShown(11, 30); }, "RateUs Shown", {{"level", 11}, {"score", 30}}},
        {"RateUsNo", [](auto& a) { a.RateUsNo(11); }, "RateUs No", {{"level", 11}}},
        {"RateUsYes", [](auto& a) { a.RateUsYes(11); }, "RateUs Yes", {{"level", 11}}},
        {"ConsentWindowShown", [](auto& a) { a.ConsentWindowShown(); }, "Consent Window Shown", {}},
        {"ConsentReceived", [](auto& a) { a.ConsentReceived(); }, "Consent Received", {}},
        {"ConsentMoreInformation", [](auto& a) { a.ConsentMoreInformation(); }, "Consent More Information", {}},
        {"ShopOpened", [](auto& a) { a.ShopOpened(4, 900); }, "Shop Opened", {{"level", 4}, {"score", 900}}},
        {"ShopClosed", [](auto& a) { a.ShopClosed(850); }, "Shop Closed", {{"score", 850}}},
        {"UnlockRandomClicked", [](auto& a) { a.UnlockRandomClicked("blade_3", 500, "blade"); },
         "Unlock Random Clicked", {{"item", std::string("blade_3")}, {"price", 500}, {"type", std::string("blade")}}},
        {"UnlockRandomClicked/2", [](auto& a) { a.UnlockRandomClicked("blade_3", 500); }, "Unlock Random Clicked",
         {{"item", std::string("blade_3")}, {"price", 500}}},
        {"GetMoreCrystalsClicked", [](auto& a) { a.GetMoreCrystalsClicked(); }, "Get More Crystals Clicked", {}},
        {"MoreCrystalsReceived", [](auto& a) { a.MoreCrystalsReceived(300); }, "More Crystals Received",
         {{"amount", 300}}},
        {"ChestRoomShown", [](auto& a) { a.ChestRoomShown(6); }, "Chest Room Shown", {{"level", 6}}},
        {"GetMoreKeysClicked", [](auto& a) { a.GetMoreKeysClicked(); }, "Get More Keys Clicked", {}},
        {"GetMoreKeysReceived", [](auto& a) { a.GetMoreKeysReceived(); }, "Get More Keys Received", {}},
        {"NewItemApplied", [](auto& a) { a.NewItemApplied(6, "skin_2"); }, "New Item Applied",
         {{"level", 6}, {"item", std::string("skin_2")}}},
        {"ChestBoxShown", [](auto& a) { a.ChestBoxShown(13); }, "Chest Box Shown", {{"level", 13}}},
        {"ChestBoxOpened", [](auto& a) { a.ChestBoxOpened(13, "skin_5"); }, "Chest Box Opened",
         {{"level", 13}, {"item", std::string("skin_5")}}},
        {"DailyBonusShown", [](auto& a) { a.DailyBonusShown(4); }, "Daily Bonus Shown", {{"day", 4}}},
        {"DailyBonusRewardReceived", [](auto& a) { a.DailyBonusRewardReceived(250, "coins"); },
         "Daily Bonus Reward Received", {{"amount", 250}, {"item", std::string("coins")}}},
        {"DailyBonusRewardReceived/1", [](auto& a) { a.DailyBonusRewardReceived(250); }, "Daily Bonus Reward Received",
         {{"amount", 250}}},
        {"DailyMissionsShown", [](auto& a) { a.DailyMissionsShown(14, 2); }, "Daily Missions Screen Shown",
         {{"level", 14}, {"day", 2}}},
        {"DailyMissionsClaimClicked", [](auto& a) { a.DailyMissionsClaimClicked("CutCubes"); },
         "Daily Missions Claim Clicked", {{"mission", std::string("CutCubes")}}},
        {"NativeShopOpened", [](auto& a) { a.NativeShopOpened(15); }, "Native Shop Opened", {{"level", 15}}},
        {"NativeShopOpened/0", [](auto& a) { a.NativeShopOpened(); }, "Native Shop Opened", {}},
        {"UnlockClicked", [](auto& a) { a.UnlockClicked("hat_1", 1200, "skin"); }, "Unlock Clicked",
         {{"item", std::string("hat_1")}, {"price", 1200}, {"type", std::string("skin")}}},
        {"NativeChestRoomOpened", [](auto& a) { a.NativeChestRoomOpened(16); }, "Native Chest Room Opened",
         {{"level", 16}}},
        {"NativeChestRoomOpened/0", [](auto& a) { a.NativeChestRoomOpened(); }, "Native Chest Room Opened", {}},
        {"GetExclusiveItemClicked", [](auto& a) { a.GetExclusiveItemClicked(2, "sword_x"); },
         "Get Exclusive Item Clicked", {{"step", 2}, {"item", std::string("sword_x")}}},
        {"RewardedChestBoxClicked", [](auto& a) { a.RewardedChestBoxClicked(17); }, "Rewarded Chestbox Clicked",
         {{"level", 17}}},
        {"BonusLevelStarted", [](auto& a) { a.BonusLevelStarted(18); }, "Bonus Level Started", {{"level", 18}}},
        {"NativeShopPopUpShown", [](auto& a) { a.NativeShopPopUpShown(19); }, "Native Shop Pop Up Shown",
         {{"level", 19}}},
    };
    return cases;
}

TEST_F(AnalyticsTest, EveryEventHasItsNameAndParametersInOrder) {
    auto& analytics = Build();
    for (const auto& c : EventCases()) {
        SCOPED_TRACE(c.label);
        // The size before the call is the index of the first event the call adds. Events of
        // earlier rows stay below it, so the record need not be cleared between rows.
        const std::size_t before = ProductEvents().size();
        c.call(analytics);
        // Ends the test if nothing was sent, because the next lines would read past the end.
        ASSERT_GT(ProductEvents().size(), before);
        EXPECT_EQ(ProductEvents()[before].name, c.name);
        EXPECT_EQ(ProductEvents()[before].parameters, c.parameters);
    }
}

// The event texts do not always follow the constant's name: DailyMissionsShown has the extra word
// Screen, and Chestbox is one word with a small b. Renaming a constant must leave these texts as
// they are.
TEST_F(AnalyticsTest, NameConstantsHoldTheEventNames) {
    using packages::analytics::Events;
    EXPECT_STREQ(Events::DailyMissionsShown, "Daily Missions Screen Shown");
    EXPECT_STREQ(Events::LevelAchieved, "Level Achieved");
    EXPECT_STREQ(Events::RewardedChestBoxClicked, "Rewarded Chestbox Clicked");
}

// LevelAchieved is silent when called directly; the numbered event of that name comes from
// LevelFinished at a milestone, as the next test shows.
TEST_F(AnalyticsTest, LevelAchievedSendsNothing) {
    auto& analytics = Build();
    analytics.LevelAchieved(20);
    EXPECT_TRUE(ProductEvents().empty());
    EXPECT_TRUE(platform::SocialSdk::Get().AppEvents().empty());
}

// A finish at one of the first listed levels sends two product events: Level Finished, then one
// with the level joined to the name, such as Level Achieved 40. The second repeats the level,
// stars and result of the first.
TEST_F(AnalyticsTest, LevelFinishedAtAMilestoneAddsLevelAchievedWithTheSameParameters) {
    auto& analytics = Build();
    for (const int level : {5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 300}) {
        platform::ProductAnalyticsService::Get().Reset();
        analytics.LevelFinished(level, 2, "win");
        ASSERT_EQ(ProductEvents().size(), 2u) << level;
        EXPECT_EQ(ProductEvents()[1].name, engine::Cat("Level Achieved ", level));
        EXPECT_EQ(ProductEvents()[1].parameters, ProductEvents()[0].parameters);
    }
    // These levels lie beside, between and beyond the milestones: 299 and 301 surround 300, and
    // 400 shows that the hundreds do not simply go on.
    for (const int level : {1, 4, 6, 45, 76, 299, 301, 400}) {
        platform::ProductAnalyticsService::Get().Reset();
        analytics.LevelFinished(level, 2, "win");
        EXPECT_EQ(ProductEventNames(), std::vector<std::string>{"Level Finished"}) << level;
    }
}

// Start, fail and finish are passed on to the social SDK but restart is not, so four calls give
// three social events. Those carry just the level, under the name Level Number, and drop the
// score, stars and result.
TEST_F(AnalyticsTest, ThreeLevelEventsAlsoGoToTheSocialSdkWithTheLevelNumber) {
    auto& analytics = Build();
    analytics.LevelStarted(40);
    analytics.LevelFailed(40, 3);
    analytics.LevelFinished(40, 1, "win");
    analytics.LevelRestarted(40);
    const auto& social = platform::SocialSdk::Get().AppEvents();
    ASSERT_EQ(social.size(), 3u);
    const std::vector<std::string> names{social[0].name, social[1].name, social[2].name};
    EXPECT_EQ(names, (std::vector<std::string>{"Level Started", "Level Failed", "Level Finished"}));
    for (const auto& e : social) {
        EXPECT_FALSE(e.valueToSum.has_value());
        EXPECT_EQ(e.parameters, (EventParameters{{"Level Number", 40}}));
    }
    // The social event follows the milestone.
    EXPECT_EQ(ProductEventNames(),
              (std::vector<std::string>{"Level Started", "Level Failed", "Level Finished", "Level Achieved 40",
                                        "Level Restarted"}));
}

// The five-argument call splits its data over two services. The product event gets item and price
// but no type; the social event gets 12 as the level, skin as the type and 4 as the ID, without
// the price.
TEST_F(AnalyticsTest, UnlockRandomWithSkinDetailsSendsTheSocialEventToo) {
    auto& analytics = Build();
    analytics.UnlockRandomClicked("skin_4", 700, "skin", 4, 12);
    EXPECT_EQ(ProductEvents().at(0).parameters, (EventParameters{{"item", std::string("skin_4")}, {"price", 700}}));
    const auto& social = platform::SocialSdk::Get().AppEvents();
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(social[0].name, "Unlock Random Clicked");
    EXPECT_EQ(social[0].parameters,
              (EventParameters{{"Level Number", 12}, {"Type", std::string("skin")}, {"ID", 4}}));
}

// Shows 80 interstitials and keeps the names that differ from the plain event, which leaves the
// milestones in the order sent. The run goes five past the last expected count, 75, so an extra
// milestone just after it would be caught.
TEST_F(AnalyticsTest, InterstitialMilestonesAtTheirCountsOnly) {
    auto& analytics = Build();
    std::vector<std::string> milestones;
    for (int n = 1; n <= 80; ++n) analytics.InterstitialShown();
    for (const auto& name : ProductEventNames()) {
        if (name != "Interstitial Shown") milestones.push_back(name);
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"Interstitial Shown 1", "Interstitial Shown 5",
                                                    "Interstitial Shown 7", "Interstitial Shown 10",
                                                    "Interstitial Shown 15", "Interstitial Shown 20",
                                                    "Interstitial Shown 25", "Interstitial Shown 30",
                                                    "Interstitial Shown 50", "Interstitial Shown 75"}));
    // The 80 plain events plus the 10 milestones.
    EXPECT_EQ(ProductEvents().size(), 90u);
    // Index 1 is the milestone of the first show, sent right after the plain event at index 0.
    EXPECT_TRUE(ProductEvents()[1].parameters.empty());
}

// Rewarded ads have their own list of counts: 2, 3 and 4 are milestones here but not for
// interstitials, while 7 is one there but not here. The 31 shows end one past 30, so higher counts
// are not looked at.
TEST_F(AnalyticsTest, RewardedMilestonesIncludeOneToFiveButNotSixToNine) {
    auto& analytics = Build();
    std::vector<std::string> milestones;
    for (int n = 1; n <= 31; ++n) analytics.RewardedShown();
    for (const auto& name : ProductEventNames()) {
        if (name != "Rewarded Shown") milestones.push_back(name);
    }
    EXPECT_EQ(milestones,
              (std::vector<std::string>{"Rewarded Shown 1", "Rewarded Shown 2", "Rewarded Shown 3", "Rewarded Shown 4",
                                        "Rewarded Shown 5", "Rewarded Shown 10", "Rewarded Shown 15",
                                        "Rewarded Shown 20", "Rewarded Shown 25", "Rewarded Shown 30"}));
}

// The items arrive twice: first as one list under eventParams, then singly as param0, param1 and
// so on. An event without items gets no parameters at all, not even an empty eventParams.
TEST_F(AnalyticsTest, CustomEventListsItsItemsAfterTheWholeList) {
    auto& analytics = Build();
    analytics.CustomEvent("Player Respawn", {"price", "120"});
    analytics.CustomEvent("Button respawn Clicked", {});
    ASSERT_EQ(ProductEvents().size(), 2u);
    EXPECT_EQ(ProductEvents()[0].name, "Player Respawn");
    EXPECT_EQ(ProductEvents()[0].parameters,
              (EventParameters{{"eventParams", std::vector<std::string>{"price", "120"}},
                               {"param0", std::string("price")},
                               {"param1", std::string("120")}}));
    EXPECT_EQ(ProductEvents()[1].name, "Button respawn Clicked");
    EXPECT_TRUE(ProductEvents()[1].parameters.empty());
}

TEST_F(AnalyticsTest, WithProductAnalyticsOffEventsReachOnlyThePlatformAndTheLog) {
    tests::LogCapture log;
    auto& analytics = Build({.enableLogs = true, .productAnalyticsDisabled = true});
    // The product backend is left out of the count, not kept there and muted, so the platform and
    // log backends make two.
    EXPECT_EQ(analytics.BackendCount(), 2u);
    analytics.ShopClicked();
    EXPECT_TRUE(ProductEvents().empty());
    const auto platformEvents = platform::PlatformServicesAnalytics::Get().Events();
    ASSERT_EQ(platformEvents.size(), 1u);
    // The platform backend puts names in lower case with underscores, so Shop Clicked is recorded
    // there as shop_clicked.
    EXPECT_EQ(platformEvents[0].name, "shop_clicked");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Analytics Manager]: Shop Clicked"));
}

// The key follows each backend's naming: the product service keeps Lucky Player as given and the
// platform stores lucky_player, with the value unchanged in both. The log backend is checked
// through its output line.
TEST_F(AnalyticsTest, DistributeUserPropertiesSetsItOnEveryBackend) {
    tests::LogCapture log;
    auto& analytics = Build();
    analytics.DistributeUserProperties("Lucky Player", "yes");
    EXPECT_EQ(platform::ProductAnalyticsService::Get().UserProperties().at("Lucky Player"), "yes");
    EXPECT_EQ(platform::PlatformServicesAnalytics::Get().UserProperties().at("lucky_player"), "yes");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Analytics Manager]: SetUserProperty: (Lucky Player, yes)"));
}

}  // namespace

namespace {

// The object gets the availability component but no settings component, so adding the facade must
// end the process with the fatal exit code and a message that names what is null.
TEST(AnalyticsManagerDeathTest, TheFacadeNeedsItsSettingsComponent) {
    // In this style the child process starts the test program afresh instead of carrying on from a
    // fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so the harness is made inside it and the parent has
    // none.
    EXPECT_EXIT(
        {
            engine::testkit::Harness harness;
            auto& object = engine::CreateObject("AnalyticsManager");
            object.AddComponent<packages::availability::ServicesAvailabilityComponent>();
            object.AddComponent<AnalyticsManager>();
        },
        ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "AnalyticsInitialize is null");
}

}  // namespace
