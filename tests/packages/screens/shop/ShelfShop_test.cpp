// The shelf shop: the roulette's counts and payment, the unlock button's state, and page turns by drags.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/assets/TextResources.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/animation/AnimationClip.h"
#include "engine/render/animation/Animator.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "game/content/ShopCatalogue.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"
#include "packages/screens/shop/ProductInit.h"
#include "packages/screens/shop/ShelfClass.h"
#include "packages/screens/shop/ShelfMark.h"
#include "packages/screens/shop/ShopScreenContent.h"
#include "packages/screens/shop/ShopScrolling.h"
#include "packages/screens/shop/ShopWrapper.h"
#include "tests/packages/screens/shop/ShopFixture.h"

namespace {

using engine::Preferences;
using packages::screens::ProductInit;
using packages::screens::ShelfClass;
using packages::screens::ShopWrapper;

// A catalogue of one group "g" with `count` products, none owned, priced 100 + 50 per step.
std::string OneGroup(int count, int maxCost = 1000) {
    // Ids run from 1 to count, so a cell's index in the rig is its product id minus 1. A maxCost
    // of 0 makes the whole group free.
    engine::Json products = engine::Json::array();
    for (int id = 1; id <= count; ++id) products.push_back({{"id", id}, {"type", "t"}, {"group", "g"}});
    const engine::Json catalogue = {{"methods", engine::Json::array()},
                                    {"tables", engine::Json::object()},
                                    {"groups", {{{"id", "g"}, {"startCost", 100}, {"costStep", 50}, {"maxCost", maxCost}}}},
                                    {"products", products}};
    return engine::DumpJson(catalogue);
}

// The controller has one state and no transition, so nothing in it uses up a trigger once set. The
// highlight stays readable until RunRoulette resets it, and the count relies on that.
std::shared_ptr<const engine::AnimatorController> TriggerOnly() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(ProductInit::HighlightTrigger);
    controller->AddState("Idle", std::make_shared<const engine::AnimationClip>(engine::AnimationClip("Idle", true)));
    return controller;
}

// One shelf built in code: the counter, the unlock and close buttons and a cell per product.
struct ShelfRig {
    engine::testkit::Harness harness;
    // Declared before the container reference, because members are initialised in declaration
    // order and the container is built from this catalogue.
    packages::screens::ProductCatalogue catalogue;
    packages::screens::ProductsContainer& shop;
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas");
    engine::ui::Button* unlock = nullptr;
    engine::ui::Text* cost = nullptr;
    engine::ui::Button* close = nullptr;
    ShelfClass* shelf = nullptr;
    std::vector<ProductInit*> cells;

    explicit ShelfRig(int count, int maxCost = 1000)
        : catalogue(tests::shop::Parse(OneGroup(count, maxCost))), shop(game::content::ShopCatalogue(catalogue)) {
        canvas.AddComponent<engine::ui::Canvas>();
        engine::SceneObject& counter = engine::ui::CreateUIObject("Counter", &canvas);
        counter.SetTag(packages::screens::DynamicChangeableNumber::GlobalTag);
        counter.AddComponent<engine::ui::Text>("0");
        counter.AddComponent<packages::screens::DynamicChangeableNumber>();
        engine::SceneObject& unlockObject = engine::ui::CreateUIObject("Unlock", &canvas);
        unlock = &unlockObject.AddComponent<engine::ui::Button>();
        cost = &engine::ui::CreateUIObject("Text_Cost", &unlockObject).AddComponent<engine::ui::Text>("");
        close = &engine::ui::CreateUIObject("Close", &canvas).AddComponent<engine::ui::Button>();
        engine::SceneObject& shelfObject = engine::ui::CreateUIObject("Shelf0", &canvas);
        // The shelf stays inactive while its fields are set and its cells are added, so that its
        // enabling, and the refresh that follows, find everything in place.
        shelfObject.SetActive(false);
        shelf = &shelfObject.AddComponent<ShelfClass>();
        shelf->_getRandomButton = unlock;
        shelf->_closeButton = close;
        shelf->_firstShelf = true;
        for (const auto& entry : catalogue.products) {
            engine::SceneObject& cell = engine::ui::CreateUIObject("Product-" + std::to_string(entry.product->Id()), &shelfObject);
            cell.AddComponent<engine::ui::Button>();
            cell.AddComponent<engine::Animator>(TriggerOnly());
            // The two children carry the names ProductInit defines: the lock image shows while the
            // product is locked, and the product object once it is owned.
            engine::ui::CreateUIObject(ProductInit::LockedImageName, &cell);
            engine::ui::CreateUIObject(ProductInit::ProductObjectName, &cell);
            auto& init = cell.AddComponent<ProductInit>();
            init._product = entry.product;
            cells.push_back(&init);
        }
        shelfObject.SetActive(true);
        harness.Step(15);  // the shelf refreshes itself 0.2 s after it is enabled
    }

    void SetCurrency(int amount) { Preferences::SetInt("Currency", amount); }
    int Currency() const { return Preferences::GetInt("Currency", 0); }
    std::vector<int> Owned() const {
        std::vector<int> owned;
        for (const auto& entry : catalogue.products) {
            if (ShopWrapper::GetPurchaseStatus("g", entry.product->Id())) owned.push_back(entry.product->Id());
        }
        return owned;
    }
    // Runs until the roulette is over, counting the highlights as they are triggered.
    int RunRoulette() {
        int highlights = 0;
        // At least two frames run, since the roulette need not report itself as rolling straight
        // after the press. The limit of 2000 frames ends the loop if it never stops, and the
        // caller's checks then decide.
        for (int frame = 0; frame < 2000 && (frame < 2 || shelf->IsRolling()); ++frame) {
            harness.Step();
            for (ProductInit* cell : cells) {
                auto* animator = cell->GetComponent<engine::Animator>();
                if (animator->GetBool(ProductInit::HighlightTrigger)) {
                    ++highlights;
                    // Reset at once, or the same highlight would be counted again on the next
                    // frame. A cell can add one per frame at most, however often it is triggered
                    // within it.
                    animator->ResetTrigger(ProductInit::HighlightTrigger);
                }
            }
        }
        return highlights;
    }
};

TEST(ShelfRoulette, LightsThreeTimesPerLockedProduct) {
    struct Row {
        int locked;
        int highlights;
    };
    // Three highlights per locked product up to a ceiling of 125: 41 gives 3 * 41 = 123, while 42
    // would give 126 and is held at 125.
    for (const Row row : {Row{1, 3}, Row{2, 6}, Row{5, 15}, Row{41, 123}, Row{42, 125}}) {
        ShelfRig rig(row.locked);
        rig.SetCurrency(100);
        rig.shelf->SetShelfActive();
        rig.unlock->Press();
        EXPECT_EQ(rig.RunRoulette(), row.highlights) << row.locked << " locked";
        EXPECT_EQ(rig.Owned().size(), 1u) << row.locked << " locked";
    }
}

TEST(ShelfRoulette, NeverDrawsTheSameIndexTwiceRunning) {
    // A fixed seed gives the same draws on each run, so the check that all four indexes turn up
    // can't fail by chance.
    engine::Random::InitState(7);
    std::set<int> seen;
    int previous = 0;
    for (int i = 0; i < 2000; ++i) {
        const int index = ShelfClass::NextRouletteIndex(previous, 4);
        ASSERT_NE(index, previous);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        seen.insert(index);
        previous = index;
    }
    EXPECT_EQ(seen.size(), 4u);
    // With one candidate the no-repeat rule has to give way, as no other index exists.
    EXPECT_EQ(ShelfClass::NextRouletteIndex(0, 1), 0) << "a single candidate repeats";
}

TEST(ShelfRoulette, PaysTheOfferedPriceOnceAndLocksTheShopMeanwhile) {
    ShelfRig rig(3);
    rig.SetCurrency(250);
    rig.shelf->SetShelfActive();
    ASSERT_EQ(rig.cost->GetText(), "100");
    ASSERT_TRUE(rig.unlock->interactable);
    rig.unlock->Press();
    rig.harness.Step();
    EXPECT_FALSE(rig.unlock->interactable);
    EXPECT_FALSE(rig.close->interactable);
    rig.RunRoulette();
    ASSERT_EQ(rig.Owned().size(), 1u);
    // The price comes off once: 250 - 100 = 150, which exactly meets the next price of 100 + 50,
    // so the unlock button is available again right away.
    EXPECT_EQ(rig.Currency(), 150);
    EXPECT_EQ(rig.cost->GetText(), "150") << "the next price";
    EXPECT_TRUE(rig.unlock->interactable) << "150 of 150";
    EXPECT_TRUE(ShopWrapper::GetActiveStatus("t", rig.Owned().front())) << "the bought product is equipped";
    EXPECT_FALSE(rig.close->interactable) << "the close button waits a second";
    // The close button comes back a second after the roulette has ended; 65 frames carry the rig
    // past that.
    rig.harness.Step(65);
    EXPECT_TRUE(rig.close->interactable);
}

TEST(ShelfRoulette, DiamondsGoneMeanwhileBuyNothingAndChargeNothing) {
    ShelfRig rig(3);
    rig.SetCurrency(100);
    rig.shelf->SetShelfActive();
    rig.unlock->Press();
    // The balance is judged again when the roulette ends: 60 does not cover the 100 offered at the
    // press, so nothing is bought, the step stays at 0 and the price is offered unchanged.
    rig.harness.Step(3);
    rig.SetCurrency(60);  // spent elsewhere while the roulette runs
    rig.RunRoulette();
    EXPECT_TRUE(rig.Owned().empty());
    EXPECT_EQ(rig.Currency(), 60);
    EXPECT_EQ(Preferences::GetInt("gCostStep", -1), 0);
    EXPECT_EQ(rig.cost->GetText(), "100");
    EXPECT_FALSE(rig.unlock->interactable);
}

TEST(ShelfButton, IsOfferedOnlyWhenAffordableAndSomethingIsLocked) {
    struct Row {
        const char* why;
        int products, owned, maxCost, currency;
        const char* text;
        bool interactable;
    };
    // Affordable means at least the price and more than nothing: a free group needs a balance of
    // 1, so price 0 with balance 0 stays off. With nothing left to unlock the text is a dash
    // instead of a price, and even 5000 does not enable the button.
    const Row rows[] = {
        {"exactly the price", 2, 0, 1000, 100, "100", true},
        {"one short", 2, 0, 1000, 99, "100", false},
        {"free but no diamonds", 2, 0, 0, 0, "0", false},
        {"free with diamonds", 2, 0, 0, 1, "0", true},
        {"all owned", 2, 2, 1000, 5000, "-", false},
    };
    for (const Row& row : rows) {
        ShelfRig rig(row.products, row.maxCost);
        for (int id = 1; id <= row.owned; ++id) rig.shop.SetBoughtProduct("g", id, true);
        rig.SetCurrency(row.currency);
        rig.shelf->SetShelfActive();
        EXPECT_EQ(rig.cost->GetText(), row.text) << row.why;
        EXPECT_EQ(rig.unlock->interactable, row.interactable) << row.why;
    }
}

TEST(ShelfCells, ATapEquipsOwnedCellsOnly) {
    ShelfRig rig(3);
    rig.shop.SetBoughtProduct("g", 2, true);
    // Product 2 was still locked when the cells were set up, so they read their state again after
    // the purchase.
    for (ProductInit* cell : rig.cells) cell->DetermineStatus();
    rig.cells[2]->OnClicked();
    EXPECT_FALSE(ShopWrapper::GetActiveStatus("t", 3)) << "locked";
    EXPECT_FALSE(rig.cells[2]->Object().FindChild(ProductInit::ProductObjectName)->ActiveSelf());
    EXPECT_TRUE(rig.cells[2]->Object().FindChild(ProductInit::LockedImageName)->ActiveSelf());
    rig.cells[1]->OnClicked();
    EXPECT_TRUE(ShopWrapper::GetActiveStatus("t", 2));
    EXPECT_TRUE(rig.cells[1]->Object().FindChild(ProductInit::ProductObjectName)->ActiveSelf());
}

// The game's shelf shop from its layout data, over the game's catalogue.
struct ShelfShopLayout : ::testing::Test {
    engine::testkit::Harness harness;
    packages::screens::ProductsContainer& shop = game::content::ShopCatalogue();
    packages::screens::ShopScrolling* scrolling = nullptr;
    packages::screens::ShelfMark* marks = nullptr;
    engine::ui::Text* title = nullptr;

    ShelfShopLayout() {
        engine::Screen::SetSize(540, 960);
        harness.GetWorld().AddSubsystem(std::make_unique<engine::ui::UISystem>());
        // A count other than 0 has to be there before the shop opens, or the test that it is
        // cleared would prove nothing.
        Preferences::SetInt("CompletedLevelsWithoutOpeningStore", 4);
        // The choice outlives the fixture, so the destructor sets it back to the character screen
        // for the tests that follow.
        packages::screens::ShopScreenContent::Choose(packages::screens::ShopScreenContent::Shelf);
        packages::screens::RegisterScreensLayoutTypes();
        // The shelf shop is cut out of the game's own scene layout, so changes to that data reach
        // these tests; the canvas and the diamond counter around it are made here.
        const engine::Json scene = *engine::ParseJson(*engine::TextResources::Read(packages::screens::ScreenLayout::PathFor("ScreenScene")));
        engine::Json shelfShop;
        for (const engine::Json& root : scene["objects"]) FindShelfShop(root, shelfShop);
        const engine::Json counter = {{"name", "Text_Diamonds"}, {"tag", "GlobalDiamonds"}, {"text", {{"value", "0"}}},
                                      {"components", {{{"type", "DynamicChangeableNumber"}}}}};
        const engine::Json layout = {{"scene", "ShelfShopTest"},
                                     {"objects", {{{"name", "Canvas"}, {"canvas", {{"sortingOrder", 0}, {"match", 0.5}}},
                                                   {"children", {counter, shelfShop}}}}}};
        packages::screens::ScreenLayout::Build(layout);
        scrolling = engine::FindObjectOfType<packages::screens::ShopScrolling>();
        marks = engine::FindObjectOfType<packages::screens::ShelfMark>();
        title = engine::Find("Text_GroupTitle")->GetComponent<engine::ui::Text>();
        harness.Step(30);
    }
    ~ShelfShopLayout() override { packages::screens::ShopScreenContent::Choose(packages::screens::ShopScreenContent::Character); }

    static void FindShelfShop(const engine::Json& object, engine::Json& out) {
        // The search goes on below and beside a match, so if several objects bore the name the
        // last one visited would be kept. With no match, out stays as the caller passed it, here a
        // null value.
        if (object.value("name", "") == "ShopScreenShelf") out = object;
        if (const auto children = object.find("children"); children != object.end()) {
            for (const engine::Json& child : *children) FindShelfShop(child, out);
        }
    }
    // A finger dragged across the shelf row by `dx` screen pixels, then lifted.
    void Drag(float dx) {
        const engine::Vec2 from{270, 500};
        harness.Press(from);
        // The distance is spread over ten frames, 20 pixels each for a drag of 200, so the
        // scrolling sees a moving finger and not a single jump.
        for (int i = 1; i <= 10; ++i) harness.Move({from.x + dx * static_cast<float>(i) / 10, from.y}).Step();
        harness.Release();
        harness.Step(90);
    }
};

TEST_F(ShelfShopLayout, BuildsAShelfPerGroupButTheExclusive) {
    ASSERT_NE(scrolling, nullptr);
    EXPECT_EQ(scrolling->Shelves().size(), 6u);
    EXPECT_EQ(marks->Marks().size(), 6u);
    EXPECT_EQ(title->GetText(), "COMMON BLADES");
    // Of the 56 products, the 15 exclusive skins and the two diamond prizes have no cell: 56 - 15
    // - 2 = 39, made up of 12 blades and 27 others.
    EXPECT_EQ(engine::FindObjectsOfType<ProductInit>().size(), 12u + 27u);
}

// The second drag starts from content x 0, which is still a drag.
TEST_F(ShelfShopLayout, LongDragsTurnOnePageShortOnesSnapBack) {
    struct Step {
        float dx;
        int shelf;
        const char* title;
    };
    // The rows build on each other: each drag starts from the shelf the row before left selected.
    // A leftward drag, with negative dx, goes to the next shelf, and no drag here moves more than
    // one.
    const Step steps[] = {
        {-30, 0, "COMMON BLADES"},  // shorter than the threshold, from content x 0
        {-200, 1, "RARE BLADES"},
        {-200, 2, "EPIC BLADES"},
        {150, 1, "RARE BLADES"},
        {150, 0, "COMMON BLADES"},
        {150, 0, "COMMON BLADES"},  // never before the first
    };
    for (const Step& step : steps) {
        Drag(step.dx);
        EXPECT_EQ(scrolling->SelectedPanID(), step.shelf) << step.dx;
        EXPECT_NEAR(scrolling->ContentX(), scrolling->ShelfContentX(step.shelf), 2.0f) << step.dx;
        EXPECT_EQ(title->GetText(), step.title) << step.dx;
    }
    // Five drags reach the last shelf, index 5, from the first; the two extra ones push against
    // the end.
    for (int i = 0; i < 7; ++i) Drag(-200);
    EXPECT_EQ(scrolling->SelectedPanID(), 5) << "never past the last";
    EXPECT_EQ(title->GetText(), "BODIES");
    EXPECT_GT(marks->Marks()[5]->Object().LocalScale().x, marks->Marks()[0]->Object().LocalScale().x);
}

TEST_F(ShelfShopLayout, OpeningClearsTheSaleCount) {
    // The fixture stored 4 before it built the shop, so the 0 can only come from opening it.
    EXPECT_EQ(Preferences::GetInt("CompletedLevelsWithoutOpeningStore", -1), 0);
}

}  // namespace
