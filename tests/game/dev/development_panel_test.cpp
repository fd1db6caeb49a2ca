// The development panel as a tester uses it: shaken open, its buttons pressed, in the screens scene.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DevToolsScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dev/DevLevelControl.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "packages/screens/shop/ShopWrapper.h"

namespace {

using game::dev::DevelopmentPanel;
using packages::screens::LunavexBasePersistentFields;
using tests::DevToolsGame;
using tests::PanelOf;

using DevelopmentPanelTest = ::testing::Test;

// -1 stands for a key that was never stored, which keeps it apart from a stored 0.
int Stored(const char* key) { return engine::Preferences::GetInt(key, -1); }

// The group over all the game's screens, not the panel's own one; hiding the interface works on
// this.
engine::ui::CanvasGroup& ScreensGroup(game::testing::Game& game) {
    return *game.Find(packages::screens::LunaVexScreensManager::ObjectName)->GetComponent<engine::ui::CanvasGroup>();
}

TEST_F(DevelopmentPanelTest, OpensOnlyForAJoltOfTwoOrMore) {
    struct Case {
        const char* what;
        engine::Vec3 reading;
        bool opens;
    };
    // The low-pass value moves 1/60 of the way, so a step of s leaves a deviation of s * 59/60.
    const Case cases[] = {
        {"resting", {0, -1, 0}, false},
        {"a gentle tilt", {0.7f, -0.7f, 0}, false},
        {"just under the threshold", {2.0f, -1, 0}, false},
        {"a jolt of two", {2.05f, -1, 0}, true},
        {"a jolt straight up", {0, 1.1f, 0}, true},
    };
    // From rest at (0, -1, 0), a step of 2.0 leaves 2.0 * 59/60 = 1.97 and stays under the
    // threshold, while 2.05 leaves 2.02 and opens the panel. The jolt straight up runs from -1 to
    // 1.1, a step of 2.1, and leaves 2.07.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = DevToolsGame();
        game.Step(2);
        ASSERT_FALSE(PanelOf(game).IsOpen()) << "closed until shaken";
        engine::Input::Get()->SetAcceleration(c.reading);
        // One step only: with each further step the low-pass value comes closer to the held
        // reading and the deviation shrinks.
        game.Step();
        EXPECT_EQ(PanelOf(game).IsOpen(), c.opens);
    }
}

TEST_F(DevelopmentPanelTest, TheShakeKeyOpensItAndBringsBackAHiddenInterface) {
    auto game = DevToolsGame();
    game.Step(2);
    DevelopmentPanel& panel = PanelOf(game);
    // Two groups are in play: this one belongs to the panel, ScreensGroup to the interface beneath
    // it.
    auto& own = *panel.GetComponent<engine::ui::CanvasGroup>();
    EXPECT_FALSE(own.blocksRaycasts) << "a closed panel lets touches through";

    tests::Shake(game);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(own.blocksRaycasts);

    panel.OnUIChanged();
    EXPECT_FALSE(panel.IsOpen()) << "hiding the interface closes the panel";
    // Alpha and blocksRaycasts have to change together, or an invisible interface would still
    // catch touches.
    EXPECT_EQ(ScreensGroup(game).alpha, 0);
    EXPECT_FALSE(ScreensGroup(game).blocksRaycasts) << "a hidden interface takes no touches";

    game.Step(3);
    // With the interface hidden, the shake has to do both: open the panel and make the screens
    // visible and touchable again.
    tests::Shake(game);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(ScreensGroup(game).alpha, 1);
    EXPECT_TRUE(ScreensGroup(game).blocksRaycasts);

    panel.OnPanelClosed();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_FALSE(own.blocksRaycasts);
}

TEST_F(DevelopmentPanelTest, LevelPressesAddUpAndApplyThreeSecondsAfterTheLast) {
    auto game = DevToolsGame(5);
    game.Step(2);
    DevelopmentPanel& panel = PanelOf(game);
    auto& status = *game.Find("Text_LevelChangeStatus")->GetComponent<engine::ui::Text>();
    auto& loader = *game.Find<tests::DevRecordingLoader>();

    // The presses add up to one change: 5 + 10 + 1 + 1 = 17.
    panel.OnLevelNumberPlusTenClicked();
    game.Step(60);  // one second
    panel.OnLevelNumberPlusOneClicked();
    panel.OnLevelNumberPlusOneClicked();
    game.Step(1);
    EXPECT_EQ(status.GetText(), "Changing to level 17 in 3 seconds...");
    // 151 steps after the last press are about 2.5 seconds, so half a second is left and is shown
    // rounded up as 1. Counted from the first press it would be 211 steps, over 3 seconds, and the
    // level would already have been reloaded.
    game.Step(150);
    EXPECT_EQ(status.GetText(), "Changing to level 17 in 1 seconds...");
    EXPECT_TRUE(loader.reloads.empty()) << "the countdown restarted at the last press";
    EXPECT_EQ(Stored(LunavexBasePersistentFields::СurrentLevel), 5);
    // Now 191 steps, a little over 3 seconds: the level is stored and the scene reloaded once for
    // all three presses.
    game.Step(40);
    EXPECT_EQ(Stored(LunavexBasePersistentFields::СurrentLevel), 17);
    EXPECT_EQ(loader.reloads, std::vector<std::string>{"level_fail"});
}

TEST_F(DevelopmentPanelTest, AChangeBelowLevelOneIsDroppedWithTheIdleStatus) {
    auto game = DevToolsGame(5);
    game.Step(2);
    auto& status = *game.Find("Text_LevelChangeStatus")->GetComponent<engine::ui::Text>();
    PanelOf(game).OnLevelNumberMinusTenClicked();
    game.Step(1);
    // 5 - 10 = -5 is accepted and shown while the countdown runs; it is turned down only when the
    // time is up.
    EXPECT_EQ(status.GetText(), "Changing to level -5 in 3 seconds...");
    game.Step(200);
    EXPECT_EQ(status.GetText(), DevelopmentPanel::IdleStatus);
    // The difference is cleared as well, so that the next press does not start from the dropped
    // -10.
    EXPECT_EQ(PanelOf(game).PendingDifference(), 0);
    EXPECT_EQ(Stored(LunavexBasePersistentFields::СurrentLevel), 5);
    EXPECT_TRUE(game.Find<tests::DevRecordingLoader>()->reloads.empty());
}

TEST_F(DevelopmentPanelTest, SpeedButtonTogglesBetweenOneAndFiveAndStoresIt) {
    auto game = DevToolsGame();
    game.Step(2);
    DevelopmentPanel& panel = PanelOf(game);
    for (const int expected : {5, 1, 5}) {
        // Opened again in every round, because the speed button closes the panel.
        panel.OnPanelOpened();
        panel.OnGameSpeedIncreased();
        EXPECT_EQ(engine::Time::TimeScale(), static_cast<float>(expected));
        EXPECT_EQ(Stored(DevelopmentPanel::TimeScalePrefKey), expected);
        EXPECT_FALSE(panel.IsOpen());
    }
}

TEST_F(DevelopmentPanelTest, TheStoredSpeedIsTakenAtTheNextStart) {
    auto game = DevToolsGame();
    game.Step(2);
    PanelOf(game).OnGameSpeedIncreased();
    // Back to normal speed by hand, so that a 5 after the restart can come only from the stored
    // value.
    engine::Time::SetTimeScale(1);
    // The data folder and its preferences stay; the scene starts again.
    auto& world = game.World();
    world.Scenes().LoadSceneNow(world.Scenes().ActiveScene()->Name());
    game.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 5.0f);
}

TEST_F(DevelopmentPanelTest, KeysStayBetweenNoneAndThreeAndTheChestBoxIsFilledTo99) {
    auto game = DevToolsGame();
    game.Step(2);
    DevelopmentPanel& panel = PanelOf(game);
    // Five presses each way go past both ends: the count stops at 3 on the way up and at 0 on the
    // way down.
    for (int i = 0; i < 5; ++i) panel.OnExtraKeyCollect();
    EXPECT_EQ(Stored(LunavexBasePersistentFields::ChestRoomKeys), 3);
    for (int i = 0; i < 5; ++i) panel.OnExtraKeyRemove();
    EXPECT_EQ(Stored(LunavexBasePersistentFields::ChestRoomKeys), 0);

    // The progress is set to 99 and not raised by a step: 3 goes up, 99 stays, 120 comes down.
    for (const int before : {3, 99, 120}) {
        engine::Preferences::SetInt(LunavexBasePersistentFields::ChestBoxProgress, before);
        panel.OnChestBoxPercentIncreased();
        EXPECT_EQ(Stored(LunavexBasePersistentFields::ChestBoxProgress), 99) << "from " << before;
    }
}

TEST_F(DevelopmentPanelTest, DiamondGrantIsStoredAtThePressAndCountedUpOnTheGlobalCounter) {
    auto game = DevToolsGame();
    // Stored before the first steps, so the grant of 20000 is added to 150.
    engine::Preferences::SetInt(LunavexBasePersistentFields::CurrencyAmount, 150);
    game.Step(2);
    PanelOf(game).OnCrystalsIncreased();
    // The whole sum is stored before a single icon has landed, so leaving the game during the
    // flight loses nothing.
    EXPECT_EQ(Stored(LunavexBasePersistentFields::CurrencyAmount), 20150);
    auto& counter = *engine::FindWithTag("GlobalDiamonds")->GetComponent<engine::ui::Text>();
    game.Step(30);
    EXPECT_EQ(game.Find("FinalDiamondFlightDev")->GetComponent<packages::screens::DiamondFlightManager>()->Prepared().size(), 80u)
        << "icons are in flight";
    // Time for the icons to land and the counter to catch up with the stored amount.
    game.Step(240);
    EXPECT_EQ(counter.GetText(), "20150");
}

TEST_F(DevelopmentPanelTest, BannerButtonAlternatesThroughTheAdsFacade) {
    auto game = DevToolsGame();
    game.Step(2);
    DevelopmentPanel& panel = PanelOf(game);
    panel.OnBannerChanged();
    EXPECT_TRUE(panel.BannerEnabled());
    panel.OnBannerChanged();
    EXPECT_FALSE(panel.BannerEnabled());
    // The exact list matters: the second press removes the banner with DestroyBanner and does not
    // merely hide it.
    EXPECT_EQ(game.Find<tests::BannerAds>()->calls, (std::vector<std::string>{"ShowBanner", "DestroyBanner"}));
}

constexpr const char* ExclusiveGroup = "store-exclusive-skin";

// Keeps the order of the catalogue, which is also the order in which the button gives the skins
// out.
std::vector<std::shared_ptr<packages::screens::Product>> ExclusiveSkins(const packages::screens::ProductsContainer& shop) {
    std::vector<std::shared_ptr<packages::screens::Product>> skins;
    for (const auto& product : shop.Products()) {
        if (product->GroupId() == ExclusiveGroup) skins.push_back(product);
    }
    return skins;
}

// The tools over the level scene's catalogue, and its exclusive skins in catalogue order.
struct SkinGame {
    // Declared first and therefore destroyed last, after the pointers into its catalogue.
    game::testing::Game game = DevToolsGame(1, false, true);
    packages::screens::ProductsContainer* shop = nullptr;
    std::vector<std::shared_ptr<packages::screens::Product>> skins;
    SkinGame() {
        game.Step(2);
        shop = packages::screens::ProductsContainer::Find();
        // A missing shop leaves the list empty instead of failing here, since gtest's ASSERT
        // cannot be used in a constructor; the tests check the pointer first.
        if (shop != nullptr) skins = ExclusiveSkins(*shop);
    }
};

TEST_F(DevelopmentPanelTest, SkinButtonGivesAndWearsTheFirstExclusiveSkinNotOwnedWithoutChangingTheHero) {
    SkinGame fixture;
    auto& [game, shop, skins] = fixture;
    ASSERT_NE(shop, nullptr);
    ASSERT_GE(skins.size(), 3u);
    shop->SetBoughtProduct(ExclusiveGroup, skins[0]->Id(), true);  // owned already: skipped
    int selections = 0;
    // Listening on all products, so that a selection event from either the skin put on or the one
    // taken off would be counted.
    for (const auto& product : shop->Products()) product->SelectedEvent.AddListener([&selections] { ++selections; });

    tests::Shake(game);
    // Pressed through the real button, which also proves it is wired to the panel; the second
    // press below calls the handler directly.
    game.Find("Button_ExclusiveSkin")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_TRUE(shop->IsProductAvailable(ExclusiveGroup, skins[1]->Id()));
    EXPECT_TRUE(shop->IsProductActive(skins[1]->TypeId(), skins[1]->Id()));
    EXPECT_FALSE(shop->IsProductAvailable(ExclusiveGroup, skins[2]->Id())) << "one skin per press";
    EXPECT_TRUE(packages::screens::ShopWrapper::GetPurchaseStatus(ExclusiveGroup, skins[1]->Id())) << "stored at once";

    // skins[0] and skins[1] are owned now, so this press has to reach skins[2] and take skins[1]
    // off.
    PanelOf(game).OnExclusiveSkinOpened();
    EXPECT_TRUE(shop->IsProductActive(skins[2]->TypeId(), skins[2]->Id()));
    EXPECT_FALSE(shop->IsProductActive(skins[1]->TypeId(), skins[1]->Id())) << "one skin worn at a time";
    EXPECT_EQ(selections, 0) << "the hero changes at the next level start";
}

TEST_F(DevelopmentPanelTest, SkinButtonWithEveryExclusiveSkinOwnedChangesNothing) {
    SkinGame fixture;
    auto& [game, shop, skins] = fixture;
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(skins.empty());
    for (const auto& skin : skins) shop->SetBoughtProduct(ExclusiveGroup, skin->Id(), true);
    // One skin is worn beforehand, so that a press that wrongly changed the outfit would show.
    shop->SetActiveProduct(skins[0]->TypeId(), skins[0]->Id());
    // Read before the press, with -1 for a key not stored, so a cost step written for the first
    // time is noticed too.
    const int costStep = engine::Preferences::GetInt(packages::screens::ShopWrapper::CostStepKey(ExclusiveGroup), -1);

    PanelOf(game).OnExclusiveSkinOpened();
    for (const auto& skin : skins) EXPECT_EQ(shop->IsProductActive(skin->TypeId(), skin->Id()), skin == skins[0]) << skin->Id();
    EXPECT_EQ(engine::Preferences::GetInt(packages::screens::ShopWrapper::CostStepKey(ExclusiveGroup), -1), costStep);
}

// DevToolsGame leaves the catalogue out by default. The game is built inside the statement, so the
// process that ends is the child's.
TEST(DevelopmentPanelDeathTest, SkinButtonWithoutACatalogueIsFatal) {
    EXPECT_DEATH(
        {
            auto game = DevToolsGame();
            game.Step(2);
            PanelOf(game).OnExclusiveSkinOpened();
        },
        "ProductsContainer is not found");
}

TEST_F(DevelopmentPanelTest, ADistributionBuildHasNoToolsToOpen) {
    auto game = DevToolsGame(1, true);
    game.Step(2);
    // The same shake that opens the panel in an ordinary build, with an extra step in case
    // something reacts late.
    tests::Shake(game);
    game.Step();
    EXPECT_EQ(game.Find<DevelopmentPanel>(), nullptr);
    EXPECT_EQ(game.Find<game::dev::DevLevelControl>(), nullptr);
    EXPECT_EQ(engine::Find("DevelopmentPanel", true), nullptr);
    const auto* screens = game.Find(packages::screens::LunaVexScreensManager::ObjectName)->GetComponent<engine::ui::CanvasGroup>();
    // The screens may have no group at all in this build; if there is one, it must be fully
    // visible.
    EXPECT_TRUE(screens == nullptr || screens->alpha == 1) << "the screens are untouched";
}

}  // namespace
