#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/native-shop/NativeShopDefaultButton.h"
#include "packages/screens/native-shop/NativeShopProductPreView.h"
#include "packages/screens/native-shop/NativeShopRewardOpenCase.h"
#include "packages/screens/native-shop/NativeShopRewardProductState.h"
#include "packages/screens/native-shop/NativeShopRewardProductTitle.h"
#include "packages/screens/native-shop/NativeShopRewardProductsInfo.h"
#include "tests/game/shop/NativeShopScene.h"

namespace {

using packages::screens::nativeshop::NativeShopComponent;
using packages::screens::nativeshop::NativeShopProductPreView;
using packages::screens::nativeshop::NativeShopRewardProductState;
using packages::screens::nativeshop::NativeShopRewardProductTitle;
using tests::NativeShopScene;

// Preference keys of two running counts, free cases and video cases paid in diamonds. Each count
// picks the table entry for the next opening: a rewarded count of 0 pays 200 and becomes 1, while
// a count of 2 pays 400 and becomes 3.
constexpr const char* kFree = NativeShopRewardProductState::TotalPrizesReceived;
constexpr const char* kRewarded = NativeShopRewardProductState::TotalPrizesReceived2;

// Indices start at 0 and the part may itself be a path: Offer(1, "Button_Buy/Cost") gives
// "ShopPanel/Segment0/Offers/Offer1/Button_Buy/Cost".
std::string Offer(int i, const std::string& part) { return "ShopPanel/Segment0/Offers/Offer" + std::to_string(i) + "/" + part; }
std::string Case(int i, const std::string& part) { return "ShopPanel/Segment1/Cases/Case" + std::to_string(i) + "/" + part; }

// A missing element counts as not shown, and so does one whose parent is hidden, so a false result
// alone does not prove that the path exists.
bool Shown(const NativeShopScene& scene, const std::string& path) {
    const engine::SceneObject* object = scene.Element(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// The path must name an object with a Button, as the component is used unchecked once the object
// is active. scene.Press asserts only that the element exists, so tests that need a live button
// ask here first.
bool Pressable(const NativeShopScene& scene, const std::string& path) {
    const engine::SceneObject* object = scene.Element(path);
    return object != nullptr && object->ActiveInHierarchy() && object->GetComponent<engine::ui::Button>()->IsInteractable();
}

// Null when the offer's group has nothing locked, so a caller that reads Id() needs a blade still
// on offer there.
const std::shared_ptr<packages::screens::Product>& Offered(const NativeShopScene& scene, int i) {
    return scene.Element("ShopPanel/Segment0/Offers/Offer" + std::to_string(i))->GetComponent<NativeShopProductPreView>()->CurrentProduct();
}

TEST(NativeShop, OpensTheFirstSegmentAskedForOnlyOncePerVisit) {
    NativeShopScene scene(0, 0);
    // The constructor has already opened segment 0, so this is the second call of the visit and
    // must not switch the segment.
    scene.shop->OpenNativeShop(1);
    EXPECT_TRUE(scene.shop->Opened());
    EXPECT_TRUE(Shown(scene, "ShopPanel/Segment0"));
    EXPECT_FALSE(Shown(scene, "ShopPanel/Segment1"));
}

TEST(NativeShopDeathTest, AnUnknownSegmentEndsTheGameNamingTheSegments) {
    // One past the last index and one below the first, so both ends of the range are covered.
    for (const int index : {2, -1}) {
        // The whole scene is built inside the statement because its constructor opens the shop.
        // The exit happens in a child process, which lets the loop go on to the next index.
        EXPECT_EXIT(NativeShopScene(index, 0), ::testing::ExitedWithCode(engine::Application::kFatalExitCode),
                    "Invalid index\\. It must not go beyond the array : \\[Segment0, Segment1\\]");
    }
}

TEST(NativeShop, TheNextShopIsTheOtherSegmentWhileABladeIsLockedAndTheCasesOnceAllAreOwned) {
    struct Case {
        bool allOwned;
        int passed;
        int stored;
    };
    // While a blade is locked the passed segment is stored as it is. Once all are owned 0 becomes
    // 1, the only row where the stored value differs from the passed one.
    for (const Case c : {Case{false, 0, 0}, Case{false, 1, 1}, Case{true, 0, 1}, Case{true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "all owned " << c.allOwned << ", passed " << c.passed);
        NativeShopScene scene(0, 0, [&] {
            engine::Preferences::SetInt("Level", 19);
            if (c.allOwned) tests::OwnEveryBlade();
        });
        scene.shop->UpdateLastShopSegmentData(c.passed);
        // The default of -1 is no valid result, so a key that was never written fails here; a
        // default of 0 would hide that in the first row.
        EXPECT_EQ(engine::Preferences::GetInt(NativeShopComponent::LastShopSegmentPrefs, -1), c.stored);
        EXPECT_EQ(engine::Preferences::GetInt(NativeShopComponent::LastLevelShopPrefs, -1), 19);
    }
}

TEST(NativeShopOffers, BuyingForDiamondsChargesThePriceShownEquipsAndRechecksTheOtherOffers) {
    // 1000 covers the rare price but not the epic one. Buying the rare leaves 1000 - 800 = 200,
    // which is below the common 300, so one purchase must also turn off an offer that was not
    // pressed.
    NativeShopScene scene(0, 1000);
    // Common 300, rare 800, epic 1500 at the first purchase of each group.
    EXPECT_TRUE(Pressable(scene, Offer(0, "Button_Buy")));
    EXPECT_TRUE(Pressable(scene, Offer(1, "Button_Buy")));
    EXPECT_FALSE(Pressable(scene, Offer(2, "Button_Buy")));
    EXPECT_EQ(scene.Element(Offer(1, "Button_Buy/Cost"))->GetComponent<engine::ui::Text>()->GetText(), "800");
    const int rare = Offered(scene, 1)->Id();

    scene.Press(Offer(1, "Button_Buy"));
    EXPECT_EQ(scene.Currency(), 200);
    EXPECT_TRUE(scene.Owned(rare));
    EXPECT_TRUE(scene.Equipped(rare));
    EXPECT_FALSE(Shown(scene, Offer(1, "Button_Buy")));
    EXPECT_FALSE(Shown(scene, Offer(1, "Button_Video")));
    EXPECT_TRUE(Shown(scene, Offer(1, "CompletedMark")));
    EXPECT_TRUE(Shown(scene, Offer(1, "GreenFrame")));
    // What is left no longer covers the common offer.
    EXPECT_FALSE(Pressable(scene, Offer(0, "Button_Buy")));
}

TEST(NativeShopOffers, APressWhenTheDiamondsNoLongerCoverThePriceBuysAndChargesNothing) {
    NativeShopScene scene(0, 1000);
    ASSERT_TRUE(Pressable(scene, Offer(1, "Button_Buy")));
    const int rare = Offered(scene, 1)->Id();
    // One diamond short of 800. No frame runs between this write and the press, so the button is
    // still live from 1000 and the purchase itself has to check the balance again.
    engine::Preferences::SetInt("Currency", 799);  // spent elsewhere since the offer showed
    scene.Press(Offer(1, "Button_Buy"));
    EXPECT_EQ(scene.Currency(), 799);
    EXPECT_FALSE(scene.Owned(rare));
    EXPECT_TRUE(Shown(scene, Offer(1, "Button_Buy")));
    EXPECT_FALSE(Shown(scene, "ShopPanel/RewardWindow"));
}

TEST(NativeShopOffers, ShortWithThePopUpOnTheOfferComesForAVideoAndThenHidesBothButtons) {
    // With this setting on, the buy button stays live although 100 is below the price of 300, and
    // pressing it opens the reward window instead of charging.
    NativeShopScene scene(0, 100, [] { engine::Preferences::SetInt("native_shop_popup_enabled", 1); });
    ASSERT_TRUE(Pressable(scene, Offer(0, "Button_Buy")));
    const int common = Offered(scene, 0)->Id();
    scene.Press(Offer(0, "Button_Buy"));
    EXPECT_TRUE(Shown(scene, "ShopPanel/RewardWindow"));
    EXPECT_EQ(scene.Currency(), 100);
    EXPECT_FALSE(scene.Owned(common));

    scene.Press("ShopPanel/RewardWindow/Window/Button_GetFree");
    ASSERT_EQ(scene.Ads().rewarded.size(), 1u);
    scene.Ads().Answer(true);
    // The window needs to be gone by the checks below, so this waits longer than the single frame
    // used after a video started from the offer itself.
    scene.game.Step(30);
    EXPECT_TRUE(scene.Owned(common));
    EXPECT_TRUE(scene.Equipped(common));
    EXPECT_EQ(scene.Currency(), 100);
    EXPECT_FALSE(Shown(scene, Offer(0, "Button_Buy")));
    EXPECT_FALSE(Shown(scene, Offer(0, "Button_Video")));
    EXPECT_FALSE(Shown(scene, "ShopPanel/RewardWindow"));
}

TEST(NativeShopOffers, AVideoGivesTheOfferOnlyWhenWatchedToTheEnd) {
    NativeShopScene scene(0, 0);
    ASSERT_TRUE(Pressable(scene, Offer(2, "Button_Video")));
    const int epic = Offered(scene, 2)->Id();
    scene.Press(Offer(2, "Button_Video"));
    ASSERT_EQ(scene.Ads().rewarded.back().placement, "shop_rkvp");
    // Closed early: the offer keeps its video button, so the same blade can be tried for again
    // below.
    scene.Ads().Answer(false);
    EXPECT_FALSE(scene.Owned(epic));
    EXPECT_TRUE(Shown(scene, Offer(2, "Button_Video")));

    scene.Press(Offer(2, "Button_Video"));
    scene.Ads().Answer(true);
    scene.game.Step(1);
    EXPECT_TRUE(scene.Owned(epic));
    EXPECT_TRUE(scene.Equipped(epic));
    EXPECT_FALSE(Shown(scene, Offer(2, "Button_Buy")));
    EXPECT_FALSE(Shown(scene, Offer(2, "Button_Video")));
}

TEST(NativeShopOffers, AGroupWithNothingLockedShowsItIsComplete) {
    // Diamonds are plentiful, so the missing buttons come from having nothing left to sell and not
    // from a short balance.
    NativeShopScene scene(0, 5000, [] { tests::OwnEveryBlade(); });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Offered(scene, i), nullptr);
        EXPECT_TRUE(Shown(scene, Offer(i, "CompletedGroupMark")));
        EXPECT_FALSE(Shown(scene, Offer(i, "Button_Buy")));
        EXPECT_FALSE(Shown(scene, Offer(i, "Button_Video")));
    }
}

// Opens a case and lets its opening animation play out.
void Open(NativeShopScene& scene, const std::string& button, bool watched = true) {
    scene.Press(button);
    // Without a requested video there is nothing to answer, so `watched` matters only when the
    // press asked for one.
    if (!scene.Ads().rewarded.empty()) scene.Ads().Answer(watched);
    scene.game.Step(60);
}

TEST(NativeShopCases, TheFreeCaseThenTwoVideosPayBothTablesAndTheBestPrize) {
    NativeShopScene scene(1, 0);
    const auto* title = scene.Element("ShopPanel/Segment1/TitlePanel")->GetComponent<NativeShopRewardProductTitle>();
    ASSERT_NE(title->CurrentProduct(), nullptr);
    // Read before any case opens, because the third opening must give the very blade the title
    // announced.
    const int prize = title->CurrentProduct()->Id();
    // Videos are offered only after the free case has been taken.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(scene, Case(i, "Button_OpenVideo")));

    Open(scene, Case(1, "Button_OpenFree"));
    EXPECT_EQ(scene.Currency(), 100);
    EXPECT_EQ(engine::Preferences::GetInt(kFree, 0), 1);
    EXPECT_TRUE(Shown(scene, Case(1, "Check")));
    EXPECT_EQ(scene.Element(Case(1, "Crystals/Amount"))->GetComponent<engine::ui::Text>()->GetText(), "100");
    for (const int other : {0, 2}) {
        EXPECT_FALSE(Shown(scene, Case(other, "Button_OpenFree")));
        EXPECT_TRUE(Pressable(scene, Case(other, "Button_OpenVideo")));
    }

    // Pressed by hand instead of through Open, so that the placement can be read while the video
    // still waits.
    scene.Press(Case(0, "Button_OpenVideo"));
    ASSERT_EQ(scene.Ads().rewarded.back().placement, "dj_rkvp");
    scene.Ads().Answer(true);
    scene.game.Step(60);
    // 100 from the free case plus 200 from the first video.
    EXPECT_EQ(scene.Currency(), 300);
    EXPECT_EQ(engine::Preferences::GetInt(kRewarded, 0), 1);

    Open(scene, Case(2, "Button_OpenVideo"));
    // The third opening gives the blade, so no diamonds are added and the rewarded count stays at
    // 1.
    EXPECT_EQ(scene.Currency(), 300);
    EXPECT_TRUE(scene.Owned(prize));
    EXPECT_TRUE(scene.Equipped(prize));
    EXPECT_TRUE(Shown(scene, Case(2, "BestPrize")));
    EXPECT_EQ(engine::Preferences::GetInt(kRewarded, 0), 1);
}

TEST(NativeShopCases, AVideoClosedEarlyUsesTheCaseUpAndTheLastCaseThenPaysDiamonds) {
    // Starting at 2 makes the next table payment 400, which tells it apart from a first video's
    // 200.
    NativeShopScene scene(1, 0, [] { engine::Preferences::SetInt(kRewarded, 2); });
    Open(scene, Case(0, "Button_OpenFree"));
    Open(scene, Case(1, "Button_OpenVideo"), false);
    // Still just the free case's 100: the unwatched video paid nothing, and the count below stays
    // at 2.
    EXPECT_EQ(scene.Currency(), 100);
    EXPECT_FALSE(Pressable(scene, Case(1, "Button_OpenVideo")));
    scene.game.Step(70);  // its look is refreshed every second: still used up
    EXPECT_FALSE(Pressable(scene, Case(1, "Button_OpenVideo")));
    EXPECT_EQ(engine::Preferences::GetInt(kRewarded, 0), 2);

    // Only one case has paid, so the last one is no third opening: it pays the table at its count.
    Open(scene, Case(2, "Button_OpenVideo"));
    EXPECT_EQ(scene.Currency(), 100 + 400);
    EXPECT_EQ(engine::Preferences::GetInt(kRewarded, 0), 3);
}

TEST(NativeShopCases, WithEveryBladeOwnedTheBestPrizeIsTheFixedDiamondsAndCountsARewardedCase) {
    NativeShopScene scene(1, 0, [] {
        tests::OwnEveryBlade();
        engine::Preferences::SetInt(kFree, 7);
    });
    // With no blade left to win, the title shows diamonds as the best prize.
    EXPECT_TRUE(Shown(scene, "ShopPanel/Segment1/TitlePanel/CrystalsCase"));
    Open(scene, Case(2, "Button_OpenFree"));
    EXPECT_EQ(scene.Currency(), 200);  // the free table's last entry repeats
    Open(scene, Case(1, "Button_OpenVideo"));
    Open(scene, Case(0, "Button_OpenVideo"));
    // The free case, the first video at count 0, then the fixed prize of 1000.
    EXPECT_EQ(scene.Currency(), 200 + 200 + 1000);
    // Unlike a blade, a best prize paid in diamonds raises the count, so both videos are in it.
    EXPECT_EQ(engine::Preferences::GetInt(kRewarded, 0), 2);
    EXPECT_TRUE(Shown(scene, Case(0, "Crystals")));
    EXPECT_EQ(scene.Element(Case(0, "Crystals/Amount"))->GetComponent<engine::ui::Text>()->GetText(), "1000");
}

TEST(NativeShopStorage, ChoosingAnOwnedBladeEquipsItAndRebuildsTheCellsOnce) {
    NativeShopScene scene(0, 0, [] {
        packages::screens::ProductsContainer& catalogue = *packages::screens::ProductsContainer::Find();
        // Cells count from 0 and these ids from 1, so blade 2 sits in Child(1). It must be owned
        // for the choice below to equip it.
        catalogue.SetBoughtProduct("blade-common", 2, true);
    });
    scene.Element("ShopPanel/ShopScreenStorage")->SetActive(true);
    scene.game.Step(3);
    engine::SceneObject* content = scene.Element("ShopPanel/ShopScreenStorage/Scroll")->FindChild("Content(Clone)");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->ChildCount(), 12);
    engine::SceneObject& second = content->Child(1);
    // The second press lands on the blade already equipped and must leave it equipped.
    for (int press = 0; press < 2; ++press) {
        second.FindChild("Buttons/Button_Choose")->GetComponent<engine::ui::Button>()->Press();
        scene.game.Step(2);
    }
    EXPECT_TRUE(scene.Equipped(2));
    EXPECT_FALSE(scene.Equipped(1));
    EXPECT_TRUE(second.FindChild("Active")->ActiveSelf());
    EXPECT_FALSE(content->Child(0).FindChild("Active")->ActiveSelf());
    // The third blade was never bought, so its cell stays closed.
    EXPECT_TRUE(content->Child(2).FindChild("Closed")->ActiveSelf());
}

TEST(NativeShopExit, LeavingRecordsTheOtherSegmentAndEndsTheLevelOnceWithItsReward) {
    NativeShopScene scene(0, 0);
    int wins = 0, reward = 0;
    scene.game.Find<game::level::GameManager>()->finished.AddListener([&](int r) {
        ++wins;
        reward = r;
    });
    scene.Press("ShopPanel/Segment0/Button_ExitBlades");
    // Pressed again before the 60 frames below have run: leaving twice must still end the level
    // once.
    scene.Press("ShopPanel/Segment0/Button_ExitBlades");
    scene.game.Step(60);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(reward, 1000);
    // The visit was to segment 0 with blades still locked, so the next one is segment 1.
    EXPECT_EQ(engine::Preferences::GetInt(NativeShopComponent::LastShopSegmentPrefs, -1), 1);
    EXPECT_FALSE(tests::ScreensOf(scene.game).Root(NativeShopComponent::ObjectName)->ActiveSelf());
}

}  // namespace
