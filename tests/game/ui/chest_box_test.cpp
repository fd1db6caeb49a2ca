/*
 * Takes the chest box from the progress bar on the final screen through its prize to the way out,
 * in a game with the level screens. `Screens` builds that game, stores level, currency and keys
 * and puts up the start screen; `OpenBox` then shows the box directly, while the bar test reaches
 * it by winning a level. Ads, network and owned products have to be set before the box shows,
 * because the tests read its prize and button as they stand afterwards. Results come from stored
 * preferences, visible elements and recorded reloads.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "packages/screens/LunaVexScreensName.h"
#include "game/content/ShopCatalogue.h"
#include "game/content/ShopModels.h"
#include "packages/screens/rewards/ChestBoxScreen.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/game/ui/PrizePreviewCheck.h"

namespace {

using engine::Preferences;
using packages::screens::LunaVexScreensName;
using packages::screens::rewards::ChestBoxScreen;
using tests::Seconds;

constexpr const char* kBox = LunaVexScreensName::ChestBox;
constexpr const char* kFinal = LunaVexScreensName::Final;

struct Screens {
    // The game is built first, then the preferences are stored, and only then come the first
    // steps. Without the catalogue the box has no product to give, which the diamond payment test
    // relies on.
    explicit Screens(int keys = 0, bool catalogue = false)
        : game(tests::LevelScreensGame([catalogue] {
              if (catalogue) {
                  game::content::RegisterShopModels();
                  game::content::ShopCatalogue();
              }
          })) {
        Preferences::SetInt("Level", 9);
        Preferences::SetInt("Currency", 10);
        Preferences::SetInt("ChestRoomKeys", keys);
        game.Step(2);
        tests::ScreensOf(game).ShowStartScreen();
        game.Step(Seconds(0.5f));
    }
    std::string TextOf(const char* root, const char* name) {
        return tests::ElementOf(game, root, name)->GetComponent<engine::ui::Text>()->GetText();
    }
    ChestBoxScreen& Box() { return *tests::ScreensOf(game).Root(kBox)->GetComponent<ChestBoxScreen>(); }
    void OpenBox() {
        tests::ScreensOf(game).ShowChestBox();
        game.Step(Seconds(1.0f));
    }
    game::testing::Game game;
};

TEST(ChestBoxBar, FillsByTheStepAndOpensTheBoxOnlyAtAHundred) {
    struct Case {
        int stored;
        const char* text;
        int storedAfter;
        bool opens;
    };
    // A win adds ten: 80 becomes 90 and is kept. 90 reaches 100, so the box opens and 0 is stored.
    // 95 would make 105, but the text stops at 100% and the surplus is dropped, leaving 0 and not
    // 5.
    for (const Case c : {Case{80, "90%", 90, false}, Case{90, "100%", 0, true}, Case{95, "100%", 0, true}, Case{0, "10%", 10, false}}) {
        Screens screens;
        tests::AdsOf(screens.game).rewardedLoaded = false;  // the screen's own next button, no multiplier offer
        Preferences::SetInt("ChestBoxProgress", c.stored);
        // Without a rewarded ad to offer, the final screen's own next button goes on.
        tests::AdsOf(screens.game).rewardedLoaded = false;
        tests::ScreensOf(screens.game).SetDiamondsToFinalScreen(20);
        tests::ScreensOf(screens.game).ShowFinalScreen();
        ASSERT_TRUE(screens.game.RunUntil([&] { return tests::Visible(screens.game, kFinal, "Button_NextLevel"); }, Seconds(2)));
        tests::ButtonOf(screens.game, kFinal, "Button_NextLevel").Press();
        ASSERT_TRUE(screens.game.RunUntil([&] { return tests::Visible(screens.game, kFinal, "ChestBoxPreset"); }, Seconds(3)));
        screens.game.Step(2);
        EXPECT_EQ(Preferences::GetInt("ChestBoxProgress", -1), c.storedAfter) << c.stored << ": stored as the bar starts";
        // The checks bracket the timing: at about 0.6 s the bar is still filling, at 1.25 s it is
        // full with the box closed, and at 1.7 s a full bar has opened the box. Changing the fill
        // or the pause can move these steps.
        screens.game.Step(Seconds(0.6f));
        const std::string halfway = screens.TextOf(kFinal, "Text_Progress");
        EXPECT_NE(halfway, c.text) << c.stored << ": still filling";
        screens.game.Step(Seconds(0.65f));
        EXPECT_EQ(screens.TextOf(kFinal, "Text_Progress"), c.text) << c.stored;
        EXPECT_FALSE(tests::ScreensOf(screens.game).Root(kBox)->ActiveSelf()) << c.stored << ": not before 0.4 s more";
        screens.game.Step(Seconds(0.45f));
        EXPECT_EQ(tests::ScreensOf(screens.game).Root(kBox)->ActiveSelf(), c.opens) << c.stored;
        // A bar short of 100 ends in one level_win reload, while a full one leaves the list empty
        // because the box takes over. A second addition in this time would show in storage, 10
        // turning into 20.
        screens.game.Step(Seconds(4));
        const std::vector<std::string> reloads = c.opens ? std::vector<std::string>{} : std::vector<std::string>{"level_win"};
        EXPECT_EQ(tests::LoaderOf(screens.game).reloads, reloads) << c.stored << ": the box goes on from there";
        EXPECT_EQ(Preferences::GetInt("ChestBoxProgress", -1), c.storedAfter) << c.stored << ": stored once";
    }
}

TEST(ChestBoxScreen, PaysItsPrizeOnceHoweverItIsOpened) {
    Screens screens;
    screens.OpenBox();
    ChestBoxScreen& box = screens.Box();
    const int prize = box.PrizeDiamondsCount();
    EXPECT_GE(prize, 100);
    EXPECT_LT(prize, 200);
    EXPECT_EQ(screens.TextOf(kBox, "DiamondPrizeText"), std::to_string(prize));
    EXPECT_TRUE(tests::Visible(screens.game, kBox, "Button_GetPrize"));
    EXPECT_FALSE(tests::Visible(screens.game, kBox, "Button_OpenForFree")) << "the plain box is opened for an ad";
    // The press only asks for the ad; the request waits in `rewarded` until `Answer` settles it.
    // Refusing first shows that the box stays closed and can be asked again.
    tests::ButtonOf(screens.game, kBox, "Button_GetPrize").Press();
    ASSERT_EQ(tests::AdsOf(screens.game).rewarded.size(), 1u);
    EXPECT_EQ(tests::AdsOf(screens.game).rewarded.back().placement, "gift_rkvp");
    tests::AdsOf(screens.game).Answer(false);
    screens.game.Step(Seconds(0.5f));
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 10) << "an ad closed early gives nothing";
    EXPECT_FALSE(box.Opened());
    tests::ButtonOf(screens.game, kBox, "Button_GetPrize").Press();
    tests::AdsOf(screens.game).Answer(true);
    // No frame passes between the answer and this check, so the payment cannot wait for an
    // animation: a prize of 150 must already make 160.
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 10 + prize);
    // These calls bypass the button, so the box itself has to remember that it was opened.
    box.OpenChestBox();
    box.GetPrizeClicked();
    EXPECT_TRUE(tests::AdsOf(screens.game).rewarded.empty()) << "an opened box asks for no more ads";
    screens.game.Step(Seconds(2));
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 10 + prize);
    EXPECT_TRUE(tests::Visible(screens.game, kBox, "Button_Next"));
    EXPECT_FALSE(tests::Visible(screens.game, kBox, "Button_GetPrize"));
    EXPECT_EQ(tests::ElementOf(screens.game, kBox, "Chest")->GetComponent<engine::Animator>()->CurrentStateName(), "Opened");
}

TEST(ChestBoxScreen, GivesAProductNotOwnedYetAndRecordsItAtTheOpening) {
    Screens screens(0, true);
    auto* catalogue = packages::screens::ProductsContainer::Find();
    ASSERT_NE(catalogue, nullptr);
    screens.OpenBox();
    const packages::screens::Product* prize = screens.Box().Prize();
    ASSERT_NE(prize, nullptr);
    // Read before the opening, which is what records the product; the same call after
    // `OpenChestBox` must give the opposite answer.
    EXPECT_FALSE(catalogue->IsProductAvailable(prize->GroupId(), prize->Id())) << "not owned before";
    EXPECT_NE(prize->GroupId(), "mission-diamonds") << "the missions' diamond prizes are never given";
    EXPECT_EQ(tests::PreviewProblem(tests::ElementOf(screens.game, kBox, "PrizePreview"), *prize), "") << "its model shows";
    EXPECT_FALSE(tests::Visible(screens.game, kBox, "DiamondPrizeText")) << "no amount for a product";
    screens.Box().OpenChestBox();
    EXPECT_TRUE(catalogue->IsProductAvailable(prize->GroupId(), prize->Id()));
    EXPECT_TRUE(catalogue->IsProductActive(prize->TypeId(), prize->Id()));
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 10) << "a product prize pays no diamonds";
}

TEST(ChestBoxScreen, GivesDiamondsOnceEveryProductIsOwned) {
    Screens screens(0, true);
    auto* catalogue = packages::screens::ProductsContainer::Find();
    // Ownership is complete before the box shows, so its choice finds nothing left: the product is
    // null and the prize is diamonds.
    for (const auto& product : catalogue->Products()) catalogue->SetBoughtProduct(product->GroupId(), product->Id(), true);
    screens.OpenBox();
    EXPECT_EQ(screens.Box().Prize(), nullptr);
    EXPECT_GE(screens.Box().PrizeDiamondsCount(), 100);
}

TEST(ChestBoxScreen, NextLeadsOnceToTheChestRoomOnlyWithThreeKeys) {
    struct Case {
        int keys;
        bool chestRoom;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        Screens screens(c.keys);
        screens.OpenBox();
        // The result is true with two keys and false with three, the opposite of whether the chest
        // room follows.
        EXPECT_EQ(screens.Box().SetChestRoomAfter(), !c.chestRoom);
        // Three requests to go on must make one move. With two keys a repeat would add a second
        // activity_fail; with three the list stays empty because the room shows instead.
        screens.Box().NextClicked();
        tests::ButtonOf(screens.game, kBox, "Button_NoThanks").Press();
        screens.Box().NextClicked();
        screens.game.Step(2);
        const std::vector<std::string> reloads = c.chestRoom ? std::vector<std::string>{} : std::vector<std::string>{"activity_fail"};
        EXPECT_EQ(tests::LoaderOf(screens.game).reloads, reloads) << c.keys;
        EXPECT_EQ(tests::ScreensOf(screens.game).Root(LunaVexScreensName::ChestRoom)->ActiveSelf(), c.chestRoom) << c.keys;
    }
}

TEST(ChestBoxScreen, TheAdButtonNeedsANetworkAndALoadedAd) {
    struct Case {
        bool reachable;
        bool loaded;
        bool usable;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        Screens screens;
        engine::Input::SetReachable(c.reachable);
        tests::AdsOf(screens.game).rewardedLoaded = c.loaded;
        screens.OpenBox();
        EXPECT_EQ(tests::ButtonOf(screens.game, kBox, "Button_GetPrize").interactable, c.usable);
        EXPECT_EQ(tests::Visible(screens.game, kBox, "image_adsOn"), c.usable);
        EXPECT_EQ(tests::Visible(screens.game, kBox, "image_adsOff"), !c.usable);
        // Reachability is static and outlives this game, so it is put back for later cases and
        // tests. The checks above are EXPECTs, which carry on after a failure, so this line is
        // still reached.
        engine::Input::SetReachable(true);
    }
}

}  // namespace
