// The character shop in the running game: shelves, cards, the paid and the rewarded unlocks, the
// exclusive looks and what the hero wears.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Preferences.h"
#include "engine/ui/SystemLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/StartShopPlayer.h"
#include "packages/ads/AdsManager.h"
#include "packages/character-shop/CustomGameState.h"
#include "packages/character-shop/ExclusiveProductRewardButton.h"
#include "packages/character-shop/PlayerSkinController.h"
#include "packages/character-shop/ProductModelComponent.h"
#include "packages/character-shop/SwitchShelfType.h"
#include "packages/character-shop/UnlockRandomProduct.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/app/CharacterShopGame.h"

namespace {

using packages::character_shop::ChangeBackgroundStyle;
using packages::character_shop::ProductModelComponent;
using packages::character_shop::SwitchShelfType;
using packages::screens::ProductsContainer;

// These helpers look their object up on every call and dereference it unchecked, so they work only
// while a game is alive. Looking up afresh matters because the table tests build a new game per
// case.
SwitchShelfType& Tabs() { return *engine::FindObjectOfType<SwitchShelfType>(); }
ProductsContainer& Shop() { return *ProductsContainer::Find(); }
int Currency() { return engine::Preferences::GetInt("Currency", 0); }
// Inactive objects have to be found too, since callers ask hidden ones whether they are active.
engine::SceneObject& Object(const char* name) { return *engine::Find(name, true); }

// The hat shown on the hero in the level.
std::string HeroHat() {
    // Reads the default figure, which wears the hats; the exclusive looks are a separate child of
    // the same object.
    engine::SceneObject* figure = engine::Find("PlayerSkin")->FindChild("DefaultSkin");
    return figure->GetComponent<packages::character_shop::PlayerSkinController>()->CurrentHat()->Name();
}

int OwnedHats() {
    int owned = 0;
    // Hats have ids 101 to 109. Ownership is asked under "store-hats", while wearing is asked
    // under "hat".
    for (int id = 101; id <= 109; ++id) owned += Shop().IsProductAvailable("store-hats", id) ? 1 : 0;
    return owned;
}

int EquippedHat() {
    for (int id = 101; id <= 109; ++id) {
        if (Shop().IsProductActive("hat", id)) return id;
    }
    // 0 is not a hat id, so it can stand for no hat worn.
    return 0;
}

TEST(CharacterShop, OpensOnTheStoredShelfAndAStoredShelfOutOfRangeIsTheFirst) {
    struct Case {
        int stored, shown;
    };
    for (const Case c : {Case{2, 2}, Case{-1, 0}, Case{9, 0}, Case{3, 3}}) {
        // The index is stored before the first scene loads, so the shop finds it as if left by an
        // earlier run.
        tests::CharacterShopGame game([&] { engine::Preferences::SetInt("LastShopShelfIndex", c.stored); });
        game.OpenShop();
        EXPECT_EQ(Tabs().TargetShelfIndex(), c.shown) << c.stored;
        for (int s = 0; s < 4; ++s) EXPECT_EQ(Tabs().Shelf(s)->ActiveSelf(), s == c.shown) << c.stored;
        // The corrected index is written back: after a stored 9 the preference holds 0. The
        // default of -1 tells a missing value from a stored 0.
        EXPECT_EQ(engine::Preferences::GetInt("LastShopShelfIndex", -1), c.shown);
        const bool exclusive = c.shown == 3;
        EXPECT_EQ(Tabs().GetComponent<ChangeBackgroundStyle>()->ShowsGold(), exclusive);
        // The unlock buttons are hidden by scaling them to 0 and not by deactivating them, so the
        // scale is what has to be checked. The hint below is switched by its active flag.
        EXPECT_EQ(Object("UnlockButtonForDiamonds").LocalScale().x, exclusive ? 0 : 1);
        EXPECT_EQ(Object("UnlockButtonForReward").LocalScale().x, exclusive ? 0 : 1);
        EXPECT_EQ(Object("ExclusiveHint").ActiveSelf(), exclusive);
        EXPECT_EQ(engine::Preferences::GetInt("CompletedLevelsWithoutOpeningStore", -1), 0);
    }
}

TEST(CharacterShop, ExclusiveCardsAreNamedInTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* first;
        const char* last;
    };
    for (const Case c : {Case{"French", "ROCKEUR", "POLICIER"}, Case{"English", "ROCKER", "POLICEMAN"}}) {
        // The override is process-wide and set before the game is built, so the whole game starts
        // in that language. It is changed again at the end of the round.
        engine::SetLanguageOverride(c.language);
        tests::CharacterShopGame game([] { engine::Preferences::SetInt("LastShopShelfIndex", 3); });
        game.OpenShop();
        engine::SceneObject* shelf = Tabs().Shelf(3);
        ASSERT_NE(shelf, nullptr);
        // Asserted because the last card is read at index 14.
        ASSERT_EQ(shelf->ChildCount(), 15);
        const auto name = [&](int card) { return shelf->Child(card).FindChild("Name")->GetComponent<engine::ui::Text>()->GetText(); };
        EXPECT_EQ(name(0), c.first) << c.language;
        EXPECT_EQ(name(14), c.last) << c.language;
        engine::SetLanguageOverride("");
    }
}

TEST(CharacterShop, LeavingTheExclusiveShelfTakesOffTheLooksAndShowsTheDefaultFigureAtOnce) {
    tests::CharacterShopGame game([] { engine::Preferences::SetInt("LastShopShelfIndex", 3); });
    for (const int id : {402, 405}) Shop().SetBoughtProduct("store-exclusive-skin", id, true);
    Shop().SetActiveProduct("skin", 405);
    // Marking the product active and raising its event puts the look on the hero before the shop
    // opens. The assertion below confirms that, since otherwise there would be nothing to take
    // off.
    Shop().ProductById(405)->SelectedEvent.Invoke();
    game.OpenShop();
    ASSERT_TRUE(engine::Find("PlayerSkin")->FindChild("ExclusiveSkin")->ActiveSelf());
    game.Tap("Tab_0");
    game.harness.Step(5);
    EXPECT_EQ(Tabs().TargetShelfIndex(), 0);
    EXPECT_FALSE(Shop().IsProductActive("skin", 402));
    EXPECT_FALSE(Shop().IsProductActive("skin", 405));
    // Only the wearing ends; ownership is kept separately and survives the change of shelf.
    EXPECT_TRUE(Shop().IsProductAvailable("store-exclusive-skin", 405)) << "still owned";
    EXPECT_TRUE(engine::Find("PlayerSkin")->FindChild("DefaultSkin")->ActiveSelf());
    EXPECT_FALSE(engine::Find("PlayerSkin")->FindChild("ExclusiveSkin")->ActiveSelf());
    EXPECT_EQ(engine::Preferences::GetInt(packages::character_shop::CustomGameState::CurrentSkinPrefs, -1), 0);
}

TEST(CharacterShop, APaidUnlockChargesTheShelfPriceAndEquipsTheCardWhenItsAnimationEnds) {
    tests::CharacterShopGame game([] { engine::Preferences::SetInt("Currency", 1000); });
    game.OpenShop();
    ASSERT_EQ(Tabs().CurrentCost(), 250);
    ASSERT_EQ(OwnedHats(), 1);
    game.Tap("UnlockButtonForDiamonds");
    // Charge and ownership take effect with the tap, 1000 - 250 = 750, while equipping waits for
    // the animation. A change that moves either of them shows up in this block of checks.
    EXPECT_EQ(Currency(), 750);
    EXPECT_EQ(OwnedHats(), 2);
    EXPECT_EQ(EquippedHat(), 101) << "not before the card's animation ends";
    auto* unlock = packages::character_shop::UnlockRandomProduct::Find();
    // Taken while the unlock is running, because the card is chosen at random and this is how the
    // test learns which one it was.
    ProductModelComponent* card = unlock->NewUnlockedProduct();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(unlock->ButtonActive()) << "no second unlock while one runs";
    // 90 steps are one and a half seconds, enough for the animation to finish.
    game.harness.Step(90);
    EXPECT_EQ(EquippedHat(), card->ProductId());
    // Hat objects are numbered from 0 and products from 101, so product 105 is worn as "Hat_4".
    EXPECT_EQ(HeroHat(), "Hat_" + std::to_string(card->ProductId() - 101));
    EXPECT_EQ(Tabs().CurrentCost(), 400) << "the next price is one step higher";
    EXPECT_FALSE(Object("BlockingStorePanel").GetComponent<engine::ui::Image>()->raycastTarget);
}

TEST(CharacterShop, APaidUnlockShortOfDiamondsBuysAndChargesNothing) {
    // One short of the first price of 250, the closest amount that must fail.
    tests::CharacterShopGame game([] { engine::Preferences::SetInt("Currency", 249); });
    game.OpenShop();
    game.Tap("UnlockButtonForDiamonds");
    game.harness.Step(90);
    EXPECT_EQ(Currency(), 249);
    EXPECT_EQ(OwnedHats(), 1);
}

TEST(CharacterShop, ACardLeftDuringItsUnlockLetsTouchesThroughAndIsEquippedAllTheSame) {
    tests::CharacterShopGame game([] { engine::Preferences::SetInt("Currency", 1000); });
    game.OpenShop();
    game.Tap("UnlockButtonForDiamonds");
    ProductModelComponent* card = packages::character_shop::UnlockRandomProduct::Find()->NewUnlockedProduct();
    ASSERT_NE(card, nullptr);
    const int id = card->ProductId();
    // Far enough for the animation to have started blocking touches, but well before the 90 steps
    // other tests allow for its end.
    game.harness.Step(20);
    auto* blocking = Object("BlockingStorePanel").GetComponent<engine::ui::Image>();
    ASSERT_TRUE(blocking->raycastTarget) << "the animation's first event blocks touches";
    // Switches the shelf by a direct call, as the panel is catching touches at this moment.
    // Leaving the shelf cuts the animation short, so both of its closing effects, releasing
    // touches and equipping the card, have to happen here.
    Tabs().ChangeProducts(1);
    game.harness.Step(2);
    EXPECT_FALSE(blocking->raycastTarget);
    EXPECT_EQ(EquippedHat(), id);
}

TEST(CharacterShop, TheRewardedUnlockRestsAfterEveryThirdVideoAndWhileNothingIsLocked) {
    tests::CharacterShopGame game;
    game.OpenShop();
    game.harness.Step(120);  // a rewarded ad loads
    auto* button = Object("UnlockButtonForReward").GetComponent<engine::ui::Button>();
    for (int video = 0; video < 3; ++video) {
        ASSERT_TRUE(button->interactable) << video;
        game.Tap("UnlockButtonForReward");
        // One hat is owned from the start, so the count after the first video is 2, then 3 and 4.
        // The wait gives up after 900 steps, and the check below then reports the failure.
        game.harness.RunUntil([&] { return OwnedHats() == 2 + video; }, 900);
        EXPECT_EQ(OwnedHats(), 2 + video);
        // The ad service has another video ready by the next tap.
        engine::Find("AdsManager", true)->GetComponent<packages::ads::AdsManager>()->LoadRewarded();
        game.harness.Step(120);
    }
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(Object("TimerText").ActiveSelf());
    const std::string countdown = Object("TimerText").GetComponent<engine::ui::Text>()->GetText();
    // Compares only the beginning, because the remaining digits depend on how many steps have
    // passed since the unlock.
    EXPECT_TRUE(countdown.rfind("00:1", 0) == 0) << countdown;
    EXPECT_EQ(engine::Preferences::GetInt("NumberRewardProductUnlock", -1), 3);

    // A shelf with nothing left to unlock.
    for (int id = 201; id <= 209; ++id) Shop().SetBoughtProduct("store-heads", id, true);
    // Overwrites the stored record of the last rewarded unlock before changing the shelf, so that
    // the full shelf is the reason for the disabled button and not the rest after the third video.
    engine::Preferences::SetString("LastUnlockRewardProductData", "0");
    Tabs().ChangeProducts(1);
    game.harness.Step(3);
    EXPECT_FALSE(button->interactable);
    const int owned = OwnedHats();
    game.Tap("UnlockButtonForReward");
    game.harness.Step(300);
    EXPECT_EQ(OwnedHats(), owned);
}

TEST(CharacterShop, AnExclusiveLookUnlocksAtItsVideoCountEvenWhenMoreWereCounted) {
    struct Case {
        int storedBefore;
        bool unlocks;
    };
    // The stored count goes up by one and is then compared with 3: 1 becomes 2 and stays locked, 2
    // becomes 3 and unlocks. 6 becomes 7 and unlocks as well, which a test for exactly 3 would
    // miss.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{6, true}}) {
        tests::CharacterShopGame game([&] {
            engine::Preferences::SetInt("LastShopShelfIndex", 3);
            engine::Preferences::SetInt("ExclusiveSkinVideos401", c.storedBefore);
        });
        game.OpenShop();
        auto* card = engine::Find("Shelf_3")->Child(0).GetComponent<ProductModelComponent>();
        ASSERT_EQ(card->productId, 401);
        auto* reward = card->Object().FindDescendant("RewardUnlockButton")->GetComponent<packages::character_shop::ExclusiveProductRewardButton>();
        ASSERT_EQ(reward->maxRewardCount, 3);
        // Calls the reward callback directly, so no ad has to be loaded or watched.
        reward->GetExclusiveProductCallback();
        EXPECT_EQ(Shop().IsProductAvailable("store-exclusive-skin", 401), c.unlocks) << c.storedBefore;
        EXPECT_EQ(Shop().IsProductActive("skin", 401), c.unlocks) << c.storedBefore;
        EXPECT_EQ(reward->RewardCount(), c.unlocks ? 0 : c.storedBefore + 1);
        EXPECT_EQ(card->Object().FindDescendant("RewardUnlockButton")->ActiveSelf(), !c.unlocks);
        const std::string text = card->Object().FindDescendant("Count")->GetComponent<engine::ui::Text>()->GetText();
        // The label keeps the count that was reached, for example "7/3", although an unlock has
        // already set the stored count back to 0.
        EXPECT_EQ(text, std::to_string(c.storedBefore + 1) + "/3");
        EXPECT_EQ(engine::Find("PlayerSkin")->FindChild("ExclusiveSkin")->ActiveSelf(), c.unlocks);
    }
}

// The bot's look into the shop from the start screen, tapping what it names as a finger would; whether
// the shop opened meanwhile.
bool PlayStartShop(tests::CharacterShopGame& game, game::app::StartShopPlayer& bot) {
    engine::SceneObject& start = *tests::CharacterShopGame::Root("StartScreen");
    engine::SceneObject& shop = *tests::CharacterShopGame::Root("ShopScreen");
    bool opened = false;
    // The limit of 1800 rounds keeps a bot that never finishes from hanging the test. Running out
    // of rounds is recorded as a failure, but the caller still gets a result.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // Remembered from any round, since the bot closes the shop before it is done and the final
        // state would say nothing.
        opened = opened || shop.ActiveInHierarchy();
        // The bot answers in three ways: an object to tap, nothing while busy, when time has to
        // pass, or nothing while idle, when it has finished.
        if (engine::SceneObject* button = bot.Next(start, shop)) {
            game.Tap(*button);
        } else if (!bot.Busy()) {
            return opened;
        } else {
            game.harness.Step(1);
        }
    }
    ADD_FAILURE() << "the bot is still busy in the shop";
    return opened;
}

TEST(CharacterShop, TheBotBuysOneRandomCardFromTheStartScreenOnlyWhenTheCounterCoversItsPrice) {
    struct Case {
        int diamonds, hats, left;
    };
    // The middle case has exactly the price and may spend down to 0. With 249 the bot still looks
    // once, because it does not know the price yet, but buys nothing.
    for (const Case c : {Case{1000, 2, 750}, Case{250, 2, 0}, Case{249, 1, 249}}) {
        tests::CharacterShopGame game([&] { engine::Preferences::SetInt("Currency", c.diamonds); });
        game::app::StartShopPlayer bot;
        EXPECT_TRUE(PlayStartShop(game, bot)) << c.diamonds << ": a first look is always taken";
        EXPECT_EQ(OwnedHats(), c.hats) << c.diamonds;
        EXPECT_EQ(Currency(), c.left) << c.diamonds;
        EXPECT_NE(EquippedHat(), 0) << c.diamonds;
        if (c.hats == 2) {
            EXPECT_NE(EquippedHat(), 101) << c.diamonds << ": the card bought is the one worn";
        }
        EXPECT_FALSE(tests::CharacterShopGame::Root("ShopScreen")->ActiveInHierarchy()) << c.diamonds << ": the shop was left open";
        // The next level's start screen: the price seen is remembered, so a short counter opens nothing.
        game.harness.Step(30);
        // The same bot goes on after the reset, and the price it saw must outlast that. With 750
        // left it opens the shop again; with 0 or 249 it stays on the start screen.
        bot.Reset();
        EXPECT_EQ(PlayStartShop(game, bot), Currency() >= 250) << c.diamonds;
    }
}

}  // namespace
