/*
 * Checks how a product catalogue turns into stored shop state, prices and announcements, and which
 * catalogues the loader refuses. The fixture parses a small catalogue, hands it to the container
 * and reads the results in two places: the keys in Preferences and the calls recorded by the
 * probe. Preferences outlive the container, so destroying it and building another within one test
 * stands for a later visit by the same player. The tests outside the fixture need no container:
 * they invoke a product event, look up table entries, and break or inspect catalogues directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/SystemLanguage.h"
#include "game/content/ShopCatalogue.h"
#include "packages/screens/shop/CounterTables.h"
#include "packages/screens/shop/ShopWrapper.h"
#include "tests/packages/screens/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Preferences;
using packages::screens::ProductsContainer;
using packages::screens::ShopWrapper;

// Members are built in this order and destroyed in reverse, so the harness outlives the probe. The
// probe registers its methods before a test calls Start, which is why the announcements made
// during start-up are recorded too.
struct CatalogueTest : ::testing::Test {
    engine::testkit::Harness harness;
    tests::shop::Probe probe;
    packages::screens::ProductCatalogue catalogue = tests::shop::Parse(tests::shop::SmallCatalogue);

    ProductsContainer& Start() { return game::content::ShopCatalogue(catalogue); }
    // A level reload: the scene's catalogue goes and a new one is built.
    ProductsContainer& Restart() {
        // The old container goes before the new one is built, which leaves a reference from an
        // earlier Start dangling. Preferences are left alone, and the recorded calls are cleared
        // so that a test sees the second start's calls only.
        if (engine::SceneObject* old = engine::Find(ProductsContainer::ObjectName, true)) engine::World::Require().DestroyImmediate(*old);
        probe.calls.clear();
        return Start();
    }
};

TEST_F(CatalogueTest, FirstStartWritesTheAuthoredStateThenAnnouncesTheEquipped) {
    ASSERT_TRUE(ShopWrapper::FirstTimeShopOpened());
    const ProductsContainer& shop = Start();
    // A bought key is group id, product id and "Bought"; an active key uses the type in place of
    // the group. The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(Preferences::GetInt("blades1Bought", -1), 1);
    EXPECT_EQ(Preferences::GetInt("blades2Bought", -1), 0);
    EXPECT_EQ(Preferences::GetInt("store-hats101Bought", -1), 1);
    EXPECT_EQ(Preferences::GetInt("blade-default1Active", -1), 1);
    EXPECT_EQ(Preferences::GetInt("hat101Active", -1), 1);
    EXPECT_FALSE(Preferences::HasKey("hat102Active")) << "only the equipped flags are written";
    // The step counts purchases, not ownership: blades starts at 0 although blade 1 is already
    // owned.
    for (const std::string& group : shop.GroupId()) EXPECT_EQ(Preferences::GetInt(group + "CostStep", -1), 0) << group;
    EXPECT_FALSE(ShopWrapper::FirstTimeShopOpened());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Blade 1", "Part 0"})) << "catalogue order, head has no listener";
}

TEST_F(CatalogueTest, SecondStartKeepsThePlayersStateAndAnnouncesItAgain) {
    ProductsContainer& first = Start();
    // Buying blade 2 also moves the blades step from 0 to 1, so the price after the restart is 100
    // + 1 * 50 = 150.
    first.SetBoughtProduct("blades", 2, true);
    first.SetActiveProduct("blade-default", 2);
    first.SetActiveProduct("hat", 102);  // equipped although not owned: the store, not the flags, decides
    const ProductsContainer& second = Restart();
    EXPECT_EQ(Preferences::GetInt("blades2Bought", -1), 1);
    EXPECT_EQ(Preferences::GetInt("blade-default1Active", -1), 0) << "the authored equipped flag is not written again";
    EXPECT_EQ(Preferences::GetInt("bladesCostStep", -1), 1) << "the step is not reset";
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Blade 2", "Part 1"}));
    EXPECT_EQ(second.GetCost("blades"), 150);
}

TEST_F(CatalogueTest, ALaterAddedProductGetsItsFlagsButNeverASecondEquip) {
    Start();
    // An update adds a blade owned and equipped from the start, and a group; the player's blade stays.
    engine::Json text = *engine::ParseJson(tests::shop::SmallCatalogue);
    text["groups"].push_back({{"id", "extras"}, {"startCost", 5}, {"maxCost", 5}});
    // Type and group are independent: blade 3 shares its type with the other blades but belongs to
    // extras, so its keys are extras3Bought and blade-default3Active.
    text["products"].push_back({{"id", 3}, {"type", "blade-default"}, {"group", "extras"}, {"bought", true}, {"active", true}});
    text["products"].push_back({{"id", 501}, {"type", "cape"}, {"group", "extras"}, {"bought", true}, {"active", true}});
    catalogue = tests::shop::Parse(engine::DumpJson(text));
    Restart();
    EXPECT_EQ(Preferences::GetInt("extras3Bought", -1), 1);
    EXPECT_FALSE(ShopWrapper::GetActiveStatus("blade-default", 3)) << "a blade is already equipped";
    EXPECT_TRUE(ShopWrapper::GetActiveStatus("blade-default", 1));
    EXPECT_TRUE(ShopWrapper::GetActiveStatus("cape", 501)) << "nothing of a new type is equipped yet";
    EXPECT_EQ(Preferences::GetInt("extrasCostStep", -1), 0);
}

TEST_F(CatalogueTest, TheLookLastShownIsAnnouncedLast) {
    ProductsContainer& shop = Start();
    shop.SetBoughtProduct("store-exclusive-skin", 402, true);
    shop.SetActiveProduct("skin", 402);
    struct Case {
        int skinType;
        std::vector<std::string> calls;
    };
    // Catalogue order puts skin 402 after the blade and the hat, so the row for type 0 is the one
    // that shows the order being changed: the skin's call moves to the front.
    for (const Case& c : {Case{0, {"Skin 1", "Blade 1", "Part 0"}}, Case{1, {"Blade 1", "Part 0", "Skin 1"}}}) {
        Preferences::SetInt("CurrentPlayerSkinType", c.skinType);
        Restart();
        EXPECT_EQ(probe.calls, c.calls) << "skin type " << c.skinType;
    }
}

TEST_F(CatalogueTest, PricesFollowTheRuleOrTheTableStepByStep) {
    ProductsContainer& shop = Start();
    struct Row {
        const char* group;
        std::vector<int> prices;  // after 0, 1, 2 ... products obtained
    };
    // Blades cost 100 + 50 * step, held at 300 from step 4 on, where step 5 would give 350. Hats
    // read their table by step, and step 3 lies past its three entries, so the last one, 250,
    // repeats.
    const Row rows[] = {
        {"blades", {100, 150, 200, 250, 300, 300}},
        {"store-hats", {50, 100, 250, 250}},
        {"store-heads", {0, 0}},  // a cap of 0 makes the group free
    };
    for (const Row& row : rows) {
        for (std::size_t step = 0; step < row.prices.size(); ++step) {
            EXPECT_EQ(shop.GetCost(row.group), row.prices[step]) << row.group << " after " << step;
            // The front product is blade 1 in every row. It is not in the hats or heads groups,
            // yet the hats price still climbs, because a purchase advances the group it is given
            // without needing the product to belong to it.
            shop.SetBoughtProduct(row.group, shop.Products().front()->Id(), true);  // even an owned one moves the step
        }
    }
    EXPECT_EQ(shop.GetCost("no-such-group"), 0);
}

TEST_F(CatalogueTest, AGroupWithoutAStoredStepStartsItsPurchasesAtTwo) {
    ProductsContainer& shop = Start();
    Preferences::DeleteKey("bladesCostStep");
    EXPECT_EQ(shop.GetCost("blades"), 100) << "the rule reads a missing step as 0";
    // A purchase counts a missing step as 1 and stores 2, whereas a stored 0 becomes 1. The price
    // read just before treats the same missing key as 0 and does not write it.
    shop.SetBoughtProduct("blades", 2, true);
    EXPECT_EQ(Preferences::GetInt("bladesCostStep", -1), 2);
    shop.SetBoughtProduct("unknown", 2, true);
    shop.SetBoughtProduct("blades", 999, true);
    EXPECT_EQ(Preferences::GetInt("bladesCostStep", -1), 2) << "unknown groups and ids change nothing";
    EXPECT_FALSE(Preferences::HasKey("unknown2Bought"));
}

TEST_F(CatalogueTest, StoredMarksCountOnlyWhenExactlyOne) {
    const ProductsContainer& shop = Start();
    for (const int stored : {2, -1, 0}) {
        Preferences::SetInt("blades2Bought", stored);
        EXPECT_FALSE(shop.IsProductAvailable("blades", 2)) << stored;
    }
    Preferences::SetString("blades2Bought", "1");
    EXPECT_FALSE(shop.IsProductAvailable("blades", 2)) << "a text is not a mark";
    // Unclamped, the rule would give 100 - 7 * 50 = -250.
    Preferences::SetInt("bladesCostStep", -7);
    EXPECT_EQ(shop.GetCost("blades"), 100) << "a step below 0 never prices below the start";
}

TEST_F(CatalogueTest, EquippingChangesOnlyItsOwnType) {
    ProductsContainer& shop = Start();
    shop.SetActiveProduct("hat", 102);
    EXPECT_TRUE(shop.IsProductActive("hat", 102));
    EXPECT_FALSE(shop.IsProductActive("hat", 101));
    EXPECT_TRUE(shop.IsProductActive("blade-default", 1));
    EXPECT_TRUE(shop.IsProductActive("head", 201));
    shop.SetActiveProduct("store-hats", 101);  // a group id is not a type
    EXPECT_TRUE(shop.IsProductActive("hat", 102));
    EXPECT_FALSE(Preferences::HasKey("store-hats101Active"));

    shop.SetActiveProduct("skin", 401);
    // Writing the key directly leaves two skins equipped at once, which SetActiveProduct would not
    // do. SetDisactiveProduct then clears the rest of the type: the id it takes is the product to
    // keep, not the one to switch off.
    Preferences::SetInt("skin402Active", 1);
    shop.SetDisactiveProduct("skin", 401);
    EXPECT_TRUE(shop.IsProductActive("skin", 401)) << "the kept product keeps its mark";
    EXPECT_FALSE(shop.IsProductActive("skin", 402));
    // The two calls are Blade 1 and Part 0 from Start, so the equips above added none.
    EXPECT_EQ(probe.calls.size(), 2u) << "equipping fires no event";
}

TEST_F(CatalogueTest, TitlesAndLookUps) {
    const ProductsContainer& shop = Start();
    EXPECT_EQ(shop.GetGroupTitle("store-hats"), "HATS");
    EXPECT_EQ(shop.GetGroupTitle("blades"), "BLADES") << "a title without a label reads as written";
    engine::SetLanguageOverride("German");
    EXPECT_EQ(shop.GetGroupTitle("store-hats"), "HÜTE") << "a labelled title reads in the device language";
    engine::SetLanguageOverride("");
    EXPECT_EQ(shop.GetGroupTitle("store-heads"), "Unknown group") << "no title";
    EXPECT_EQ(shop.GetGroupTitle("nothing"), "Unknown group");
    EXPECT_EQ(ProductsContainer::Find(), &shop);
    EXPECT_EQ(engine::FindWithTag(ProductsContainer::Tag, true), &shop.Object());
    ASSERT_TRUE(shop.ProductById(102));
    EXPECT_EQ(shop.ProductById(102)->GroupId(), "store-hats");
    EXPECT_FALSE(shop.ProductById(7));
    EXPECT_FALSE(shop.AreProductsWithSameId());
}

TEST_F(CatalogueTest, TheAuthoringRebuildDerivesTheListsAndClearsTheMarks) {
    ProductsContainer& shop = Start();
    shop.UpdateGroups();
    // Ids are listed once each, in the order they first appear among the products, so seven
    // products give four groups and four types.
    EXPECT_EQ(shop._groupId, (std::vector<std::string>{"blades", "store-hats", "store-heads", "store-exclusive-skin"}));
    EXPECT_EQ(shop._typeId, (std::vector<std::string>{"blade-default", "hat", "head", "skin"}));
    // Start costs are held per product here, seven entries, not per group.
    EXPECT_EQ(shop._groupStartCost.size(), shop.Products().size());
    EXPECT_EQ(Preferences::GetInt("blades1Bought", -1), 0);
    EXPECT_EQ(Preferences::GetInt("blade-default1Active", -1), 0);
}

TEST(ShopListeners, AMissingReceiverIsLoggedOnceAndTheOthersStillRun) {
    engine::testkit::Harness harness;
    tests::LogCapture log;
    tests::shop::Probe probe;
    engine::Json text = *engine::ParseJson(tests::shop::SmallCatalogue);
    // The method has to be declared, or the loader would refuse the listener below. No receiver
    // called Gone is registered, so it is found missing only when the event fires.
    text["methods"].push_back({{"receiver", "Gone"}, {"method", "Away"}, {"count", 1}});
    // The missing receiver comes first, so a recorded Blade call proves that the event went on
    // past it.
    text["products"][0]["listeners"] = {{{"receiver", "Gone"}, {"method", "Away"}, {"argument", 0}},
                                        {{"receiver", "Probe"}, {"method", "Blade"}, {"argument", 1}}};
    const auto catalogue = tests::shop::Parse(engine::DumpJson(text));
    catalogue.products[0].product->SelectedEvent.Invoke();
    catalogue.products[0].product->SelectedEvent.Invoke();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Blade 1", "Blade 1"}));
    int reports = 0;
    for (const auto& [level, line] : log.lines) reports += line.find("Gone.Away") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
}

TEST(ShopTables, TheLastEntryRepeats) {
    const std::vector<int> table{50, 100, 250};
    struct Row {
        int counter;
        int value;
    };
    // A counter below 0 reads the first entry and one past the end reads the last: with three
    // entries, 1000 reads index 2. An empty table has neither and gives 0.
    for (const Row row : {Row{-3, 50}, Row{0, 50}, Row{1, 100}, Row{2, 250}, Row{3, 250}, Row{1000, 250}}) {
        EXPECT_EQ(packages::screens::CounterTableEntry(table, row.counter), row.value) << row.counter;
    }
    EXPECT_EQ(packages::screens::CounterTableEntry({}, 0), 0);
}

// Each row breaks the small catalogue one way; loading refuses it and names the fault.
TEST(CatalogueLoader, RefusesBrokenCatalogues) {
    struct Row {
        const char* fault;
        void (*edit)(engine::Json&);
        const char* named;
    };
    // Edits reach entries by position: products[3] is hat 102 and products[5] is skin 401, each
    // with two allowed arguments, 0 and 1. The blade row uses an undeclared method, yet the blade
    // number must be reported. The last id is 2^32, which cut to 32 bits would turn into 0.
    const Row rows[] = {
        {"duplicate id", [](engine::Json& j) { j["products"][1]["id"] = 1; }, "Product 1 is listed twice"},
        {"colliding bought keys",
         [](engine::Json& j) {
             // Keys are joined without a separator, so group blades with id 13 and group blades1
             // with id 3 both give blades13Bought, and owning one would mean owning both.
             j["groups"].push_back({{"id", "blades1"}});
             j["products"].push_back({{"id", 13}, {"type", "t"}, {"group", "blades"}});
             j["products"].push_back({{"id", 3}, {"type", "u"}, {"group", "blades1"}});
         },
         "\"blades13Bought\""},
        {"colliding active keys",
         [](engine::Json& j) {
             // The same clash through a minus sign: blade-default- with 12 and blade-default with
             // -12 both spell blade-default-12Active.
             j["products"].push_back({{"id", 12}, {"type", "blade-default-"}, {"group", "blades"}});
             j["products"].push_back({{"id", -12}, {"type", "blade-default"}, {"group", "blades"}});
         },
         "\"blade-default-12Active\""},
        {"index past the list", [](engine::Json& j) { j["products"][3]["listeners"][0]["argument"] = 2; }, "index 2 is outside 0..1"},
        {"index below the list", [](engine::Json& j) { j["products"][5]["listeners"][0]["argument"] = -1; }, "index -1 is outside 0..1"},
        {"blade below 1", [](engine::Json& j) { j["products"][0]["listeners"] = {{{"receiver", "R"}, {"method", "SetScin"}, {"argument", 0}}}; },
         "SetScin sets blade 0, below 1"},
        {"undeclared method", [](engine::Json& j) { j["products"][0]["listeners"][0]["method"] = "Sword"; }, "undeclared method"},
        {"undeclared group", [](engine::Json& j) { j["products"][0]["group"] = "nowhere"; }, "undeclared group \"nowhere\""},
        {"missing table", [](engine::Json& j) { j["groups"][1]["costTable"] = "Gone"; }, "missing table \"Gone\""},
        {"unknown title label", [](engine::Json& j) { j["groups"][0]["titleLabel"] = "Swords"; }, "unknown screen label \"Swords\""},
        {"empty table", [](engine::Json& j) { j["tables"]["HatCosts"] = engine::Json::array(); }, "\"HatCosts\" has no entries"},
        {"empty group", [](engine::Json& j) { j["groups"].push_back({{"id", "lonely"}}); }, "\"lonely\" has no products"},
        {"fractional price", [](engine::Json& j) { j["groups"][0]["startCost"] = 1.5; }, "\"startCost\" is not a whole number"},
        {"id out of range", [](engine::Json& j) { j["products"][0]["id"] = 4294967296LL; }, "outside the 32-bit range"},
    };
    for (const Row& row : rows) {
        engine::Json text = *engine::ParseJson(tests::shop::SmallCatalogue);
        row.edit(text);
        std::string error;
        EXPECT_FALSE(packages::screens::ParseProductCatalogue(engine::DumpJson(text), &error)) << row.fault;
        EXPECT_NE(error.find(row.named), std::string::npos) << row.fault << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(packages::screens::ParseProductCatalogue("{\"methods\": [", &error));
    EXPECT_NE(error.find("JSON"), std::string::npos) << error;
}

TEST(GameCatalogue, HoldsTheShopsProductsAndTheStartUpSet) {
    const packages::screens::ProductCatalogue& game = packages::screens::GameCatalogue();
    std::map<std::string, std::vector<int>> groups;
    std::set<int> owned;
    std::set<int> equipped;
    for (const auto& entry : game.products) {
        groups[entry.product->GroupId()].push_back(entry.product->Id());
        if (entry.bought) owned.insert(entry.product->Id());
        if (entry.active) equipped.insert(entry.product->Id());
    }
    EXPECT_EQ(game.products.size(), 56u) << "54 for sale and the two diamond prizes";
    EXPECT_EQ(groups["blade-common"], (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(groups["blade-epic"], (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(groups["store-hats"].size(), 9u);
    EXPECT_EQ(groups["store-exclusive-skin"].size(), 15u);
    EXPECT_EQ(groups["mission-diamonds"], (std::vector<int>{-300, -301}));
    EXPECT_EQ(owned, (std::set<int>{1, 101, 201, 301}));
    EXPECT_EQ(equipped, owned);
    for (const auto& entry : game.products) {
        const int id = entry.product->Id();
        if (id < 1 || id > 12) continue;
        // One listener takes the blade number from 1 and the other an index from 0: blade 1 sends
        // 1 and 0, blade 12 sends 12 and 11. The comparison also fixes their order.
        EXPECT_EQ(entry.product->Listeners(),
                  (std::vector<packages::screens::ProductListener>{{"ProductScinSeter", "SetScin", id}, {"NativeShopReceiver", "UpdateBladeSkin", id - 1}}));
    }
    struct Price {
        const char* group;
        int start, step, cap;
    };
    // Each cap is reached on the fourth price: 300 + 3 * 150 = 750, 800 + 3 * 300 = 1700, 1500 + 3
    // * 500 = 3000.
    for (const Price p : {Price{"blade-common", 300, 150, 750}, Price{"blade-rare", 800, 300, 1700}, Price{"blade-epic", 1500, 500, 3000}}) {
        const auto* group = game.Group(p.group);
        ASSERT_TRUE(group) << p.group;
        EXPECT_EQ(std::tie(group->startCost, group->costStep, group->maxCost), std::tie(p.start, p.step, p.cap)) << p.group;
    }
    EXPECT_EQ(*game.Table(game.Group("store-bodies")->costTable), (std::vector<int>{250, 400, 600, 900, 1200, 1500}));
}

}  // namespace
