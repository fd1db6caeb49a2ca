// The chest room on the authored layout with the game's catalogue: keys, openings, the prize, the ad
// refill and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "game/content/ShopCatalogue.h"
#include "game/content/ShopModels.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/rewards/ChestRoom.h"
#include "packages/screens/rewards/KeysPanel.h"
#include "packages/screens/rewards/SmallChest.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/game/ui/PrizePreviewCheck.h"

namespace {

using engine::Preferences;
using packages::screens::ProductsContainer;
using packages::screens::rewards::ChestRoom;
using packages::screens::rewards::SmallChest;
using tests::Seconds;

constexpr const char* kRoom = packages::screens::LunaVexScreensName::ChestRoom;

struct Room {
    // `game` has a default initializer, so it exists before this body runs although it is declared
    // last. Keys and currency are stored before its first step, and the ad state before the room
    // shows, so that the room starts from them.
    explicit Room(int keys, bool adsLoaded = false) {
        Preferences::SetInt("ChestRoomKeys", keys);
        Preferences::SetInt("Currency", 100);
        game.Step(2);
        tests::AdsOf(game).rewardedLoaded = adsLoaded;
        tests::ScreensOf(game).ShowChestRoom();
        game.Step(Seconds(1.5f));  // every chest has come up, the ads poll has run
    }
    ChestRoom& It() { return *tests::ScreensOf(game).Root(kRoom)->GetComponent<ChestRoom>(); }
    // The product's picture in a chest (hidden until that chest gives it), or in the room's prize panel.
    engine::SceneObject* Preview(int chest = -1) {
        // A negative index means the room's own prize panel, any other the product panel inside
        // that chest. A missing panel or picture gives null, which `PreviewProblem` reports as "no
        // preview slot" instead of crashing.
        engine::SceneObject* at = chest < 0 ? tests::ElementOf(game, kRoom, "PrizePoint") : Chest(chest).Object().FindChild("Panel_Product");
        return at ? at->FindDescendant("PrizePreview") : nullptr;
    }
    SmallChest& Chest(int i) { return *tests::ElementOf(game, kRoom, "Chest_" + std::to_string(i))->GetComponent<SmallChest>(); }
    engine::ui::Button& ChestButton(int i) { return *Chest(i).GetComponent<engine::ui::Button>(); }
    bool Shows(const char* name) { return tests::Visible(game, kRoom, name); }

    game::testing::Game game = tests::LevelScreensGame([] {
        game::content::RegisterShopModels();
        game::content::ShopCatalogue();
    });
};

TEST(ChestRoom, TheFirstRoomGivesTheFirstFixedPrizeWithinThreeOpeningsAndPaysTheRestAtOnce) {
    Room room(3);
    ASSERT_TRUE(room.It().Prize());
    EXPECT_EQ(room.It().Prize()->Id(), 102) << "the first fixed prize not owned";
    EXPECT_EQ(tests::PreviewProblem(room.Preview(), *room.It().Prize()), "") << "the room shows its prize's model";
    EXPECT_TRUE(room.Shows("StartPreset"));
    // A running account of what storage should hold: chests that pay diamonds add to it, the one
    // that gives the product does not. If two chests pay 25 and 40, it ends at 165.
    int currency = 100;
    bool won = false;
    int winner = -1;
    for (const int chest : {7, 2, 5}) {  // openings 0, 1 and 2, whatever their places
        room.ChestButton(chest).Press();
        // A second press that counted would show up below as extra currency or as a total above
        // three openings.
        room.ChestButton(chest).Press();  // an opened chest opens once
        const bool owned = ProductsContainer::Find()->IsProductAvailable("store-hats", 102);
        // The product is still owned at later openings, so `won` limits this branch to the opening
        // where ownership first appears. The remaining chests must pay from 20 to 59 diamonds.
        if (owned && !won) {
            won = true;
            winner = chest;
            EXPECT_TRUE(ProductsContainer::Find()->IsProductActive("hat", 102)) << "recorded as equipped at the opening";
        } else {
            const int paid = room.Chest(chest).Diamonds();
            EXPECT_GE(paid, 20);
            EXPECT_LT(paid, 60);
            currency += paid;
        }
        EXPECT_EQ(Preferences::GetInt("Currency", -1), currency) << "stored at the opening, before any flight";
    }
    EXPECT_TRUE(won);
    // Prizes are recorded at the press, but the chests need this time to show them. The losing
    // chests must answer exactly "the slot is hidden", which also proves that their slots exist.
    room.game.Step(Seconds(1.2f));
    for (const int chest : {7, 2, 5}) {
        EXPECT_EQ(tests::PreviewProblem(room.Preview(chest), *room.It().Prize()), chest == winner ? "" : "the slot is hidden")
            << "chest " << chest;
    }
    EXPECT_EQ(Preferences::GetInt("ChestRoomKeys", -1), 0);
    EXPECT_EQ(room.It().TotalUnlock(), 3);
    EXPECT_TRUE(room.Shows("NoKeysPreset"));
    EXPECT_FALSE(room.Shows("AdsPlayImage")) << "no ad can play: no chest offers one";
    // Chest 0 was not opened, but with no key and no ad there is nothing to open it with.
    EXPECT_FALSE(room.ChestButton(0).IsInteractable());
}

// The room covers the whole screen: the counter the chests' diamonds fly to is drawn above it while it
// shows, and goes back among the shared elements with the next screen.
TEST(ChestRoom, TheDiamondCounterShowsAboveTheRoom) {
    Room room(3);
    const engine::SceneObject* counter = engine::FindWithTag(packages::screens::DynamicChangeableNumber::GlobalTag, true);
    ASSERT_NE(counter, nullptr);
    const engine::SceneObject* root = tests::ScreensOf(room.game).Root(kRoom);
    // The room's child that holds the counter, if any.
    const auto holder = [&]() -> const engine::SceneObject* {
        // Climbs from the counter until the parent is the room's root, which gives the direct
        // child holding it at whatever depth. Outside the room the climb ends at null. Being the
        // last child matters because later siblings are drawn over earlier ones.
        for (const engine::SceneObject* at = counter; at != nullptr; at = at->Parent()) {
            if (at->Parent() == root) return at;
        }
        return nullptr;
    };
    ASSERT_NE(holder(), nullptr);
    EXPECT_EQ(holder(), &root->Child(root->ChildCount() - 1)) << "drawn above the room's background";
    EXPECT_TRUE(counter->ActiveInHierarchy());
    // The same lambda is asked again after the change of screen, so null now means that the
    // counter has left the room, while the check after it shows that it was not left hidden.
    tests::ScreensOf(room.game).ShowStartScreen();
    room.game.Step(2);
    EXPECT_EQ(holder(), nullptr);
    EXPECT_TRUE(counter->ActiveInHierarchy()) << "the start screen shows it";
}

TEST(ChestRoom, WithoutKeysAnAdOpensAChestOrRefillsTheKeys) {
    Room room(0, true);
    // With no keys but an ad loaded, a closed chest offers itself for an ad.
    EXPECT_TRUE(room.Chest(4).WillOpenByAds());
    EXPECT_TRUE(tests::Visible(room.game, kRoom, "Chest_4") && room.Chest(4).Object().FindChild("AdsPlayImage")->ActiveInHierarchy());
    room.ChestButton(4).Press();
    ASSERT_EQ(tests::AdsOf(room.game).rewarded.size(), 1u);
    EXPECT_EQ(tests::AdsOf(room.game).rewarded.back().placement, "gift_rkvp");
    // A refused ad leaves the chest closed and free to ask again; the second request is the one
    // that opens it.
    tests::AdsOf(room.game).Answer(false);
    EXPECT_FALSE(room.Chest(4).Opened()) << "an ad closed early opens nothing";
    room.ChestButton(4).Press();
    tests::AdsOf(room.game).Answer(true);
    EXPECT_TRUE(room.Chest(4).Opened());
    // An opening paid for with an ad counts towards the total just like one paid for with a key.
    EXPECT_EQ(room.It().TotalUnlock(), 1);

    // The refill asks under its own placement, box_rkvp, where a chest uses gift_rkvp. Once
    // watched, it brings the stored keys from 0 to 3 and the panel and the chests follow without
    // another frame.
    tests::ButtonOf(room.game, kRoom, "Button_GetKeys").Press();
    EXPECT_EQ(tests::AdsOf(room.game).rewarded.back().placement, "box_rkvp");
    tests::AdsOf(room.game).Answer(true);
    EXPECT_EQ(Preferences::GetInt("ChestRoomKeys", -1), 3);
    EXPECT_EQ(room.It().Keys()->ActiveKeysCount(), 3);
    EXPECT_TRUE(room.Shows("StartPreset"));
    EXPECT_FALSE(room.Chest(0).WillOpenByAds()) << "with a key held the ad mark goes";
}

TEST(ChestRoom, TheNinthOpeningShowsAllOpenedAndContinueReloadsTheLevel) {
    Room room(3, true);
    for (int chest = 0; chest < 9; ++chest) {
        room.ChestButton(chest).Press();
        // The first three presses spend the keys and leave no request behind. From the fourth on,
        // a press opens its chest only after the ad is watched, so the pending request is answered
        // before the next chest.
        if (!tests::AdsOf(room.game).rewarded.empty()) tests::AdsOf(room.game).Answer(true);
        // Chests count from 0, so index 7 is the eighth opening and the last moment at which the
        // room is not yet finished.
        if (chest == 7) {
            EXPECT_FALSE(room.Shows("AllOpenedPreset")) << "eight openings are not all";
        }
    }
    EXPECT_EQ(room.It().TotalUnlock(), 9);
    EXPECT_TRUE(room.Shows("AllOpenedPreset"));
    EXPECT_FALSE(room.Shows("NoKeysPreset"));
    tests::ButtonOf(room.game, kRoom, "Button_Next").Press();
    EXPECT_EQ(tests::LoaderOf(room.game).reloads, std::vector<std::string>{"game_fail"});
}

TEST(KeysPanel, RestoringStoresThreeAndAPickedUpKeyStopsAtThree) {
    Room room(1);
    packages::screens::rewards::KeysPanel& keys = *room.It().Keys();
    // Restoring sets the count to three instead of adding three, so one key becomes 3 and not 4. A
    // new key at three changes nothing, two uses leave 1, and a key added through the screens
    // makes 2.
    keys.RestoreKeys();
    EXPECT_EQ(Preferences::GetInt("ChestRoomKeys", -1), 3);
    keys.SetNewKey();
    EXPECT_EQ(Preferences::GetInt("ChestRoomKeys", -1), 3);
    keys.UseKey();
    keys.UseKey();
    EXPECT_EQ(Preferences::GetInt("ChestRoomKeys", -1), 1);
    tests::ScreensOf(room.game).AddChestRoomKey();
    EXPECT_EQ(Preferences::GetInt("ChestRoomKeys", -1), 2);
}

}  // namespace
