// Identifier resolution against a template folder, the composition table's format, and the authored
// levels: count, crystal-rush places, every identifier resolved and every template used.
#include <gtest/gtest.h>

#include <set>

#include "LevelScene.h"
#include "engine/assets/TextResources.h"
#include "game/content/GameObstacles.h"
#include "game/level/LevelComposition.h"
#include "game/level/LevelCompositionTable.h"
#include "game/level/AssetReferenceExtensions.h"
#include "game/level/MapSegment.h"
#include "tests/support/LogCapture.h"

using game::level::LevelComposition;
using game::level::LevelCompositionTable;

// Each case runs both steps, taking the key from the template name and then comparing it with the
// identifier. A name with one part or four yields no usable key, so "Plain" does not match even
// itself.
TEST(CompositionMatching, TemplateKeysAndIdentifierComparison) {
    struct Case {
        const char* templateName;
        const char* identifier;
        bool matches;
    };
    const Case cases[] = {
        {"Block-W3", "W3", true},           // two parts: the second
        {"Cube-Wall-W3", "W3", true},       // three parts: the third
        {"Cube-Wall-W3", "Wall", false},
        {"Cube-Wall-w3", "W3", true},       // both upper-cased
        {"Cube-Wall-W3", "w3", true},       // key equals upper-cased identifier
        {"Plain", "Plain", false},          // one part: no key
        {"A-B-C-D", "D", false},            // four parts: no key
        {"Cube-Wall-W3", "W", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelComposition::Matches(LevelComposition::TemplateKey(c.templateName), c.identifier), c.matches)
            << c.templateName << " / " << c.identifier;
    }
    // Upper-casing must treat a two-byte UTF-8 letter as a unit: the second letter's trailing byte
    // goes from B2 to 92, while the first letter, already upper case, stays as it is.
    EXPECT_EQ(LevelComposition::Normalise("\xD0\x93\xD0\xB2"), "\xD0\x93\xD0\x92");
    EXPECT_EQ(LevelComposition::Normalise("\xD0\x93\xD0\xBD"), "\xD0\x93\xD0\x9D");
    // The star turns into a space instead of being removed, so a flagged identifier keeps its
    // length.
    EXPECT_EQ(LevelComposition::Normalise("K*"), "K ");
}

TEST(CompositionMatching, FindBlocksFlagsKeysKeepsOrderAndLeavesUnmatchedEmpty) {
    tests::RegisterFixtureLibrary();
    // Shares the key A with Fix-Short-A and is registered later, which makes the order of
    // registration decide the match.
    engine::Resources::Register(tests::FixtureFolder, {"Other-Short-A", [](engine::SceneObject&) {}});
    // Four identifiers for four outcomes: A has two candidates, K* carries the key flag, nope has
    // no template, and b matches only after upper-casing.
    LevelComposition c("A\tK*\tnope\tb", 0);
    c.FindBlocks(tests::FixtureFolder);
    ASSERT_EQ(c.BlocksCount(), 4);
    ASSERT_EQ(c.Blocks().size(), 4u);
    EXPECT_EQ(c.Blocks()[0].name, "Other-Short-A") << "the last matching template wins";
    EXPECT_EQ(c.Blocks()[1].name, "Fix-Keyed-K");
    // An unmatched identifier leaves an empty template in its place, so blocks, key flags and
    // identifiers still line up by index.
    EXPECT_FALSE(static_cast<bool>(c.Blocks()[2]));
    EXPECT_EQ(c.Blocks()[3].name, "Fix-Long-B");
    EXPECT_EQ(c.ExistKey(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(c.BlocksId()[1], "K ");

    LevelComposition again("A", 0);
    again.FindBlocks(tests::FixtureFolder);
    // Without a reset at the start of FindBlocks, this second call would append and give two
    // blocks for one identifier.
    again.FindBlocks(tests::FixtureFolder);
    EXPECT_EQ(again.Blocks().size(), 1u) << "resolution starts from a clean composition";
    engine::Resources::ClearFolder(tests::FixtureFolder);
}

TEST(CompositionMatching, CrystalRushMatchesOnlyExactThirdParts) {
    tests::RegisterFixtureLibrary();
    // Two-C has C as its second part and is registered last, so the ordinary lookup would choose
    // it. The crystal lookup must pass over it and take Fix-Crystal-C.
    engine::Resources::Register(tests::FixtureFolder, {"Two-C", [](engine::SceneObject&) {}});
    LevelComposition c("C\tc\tA", 0, true);
    c.FindBlocksForCrystalRush(tests::FixtureFolder);
    ASSERT_EQ(c.Blocks().size(), 3u);
    EXPECT_EQ(c.Blocks()[0].name, "Fix-Crystal-C");
    EXPECT_FALSE(static_cast<bool>(c.Blocks()[1])) << "no case folding for crystal layouts";
    EXPECT_EQ(c.Blocks()[2].name, "Fix-Short-A");
    EXPECT_TRUE(c.ExistKey().empty());
}

TEST(CompositionTable, RowsParseAndMalformedLinesKeepTheirIndex) {
    struct Case {
        const char* line;
        bool valid;
    };
    // A valid row has a name, a theme that is a number of at least 0, a kind of "-", "crystal" or
    // "shop", and at least one identifier. A carriage return at the end of the row is tolerated.
    const Case cases[] = {{"L\t0\t-\tA\tB", true},       {"L\t2\tcrystal\tC", true}, {"L\t1\tshop\tA\r", true},
                          {"L\tx\t-\tA", false},         {"L\t-1\t-\tA", false},     {"L\t0\t?\tA", false},
                          {"L\t0\t-", false},            {"\t0\t-\tA", false}};
    for (const Case& c : cases) EXPECT_EQ(LevelCompositionTable::ParseRow(c.line).valid, c.valid) << c.line;
    // The identifiers stay one tab-separated string with the star intact, because parsing a row
    // does not yet look up templates or key flags.
    const auto row = LevelCompositionTable::ParseRow("L\t3\tcrystal\tC\tA*");
    EXPECT_EQ(row.theme, 3);
    EXPECT_TRUE(row.crystalRush);
    EXPECT_EQ(row.blocksSt, "C\tA*");

    // The header and the empty string take no index, but the bad line does. L3 therefore stays at
    // index 2; dropping the bad line would shift every later level by one.
    const engine::AssetList list = tests::FixtureLevels({"# header", "", "L1\t0\t-\tA", "bad line", "L3\t0\t-\tB"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name(), "L1");
    EXPECT_EQ(list[2]->Name(), "L3");

    const auto rows = LevelCompositionTable::Rows("# header\n\nL1\t0\t-\tA\r\n\r\nbad line\nL3\t0\t-\tB");
    ASSERT_EQ(rows.size(), 3u) << "comments, empty lines and a lone carriage return are not compositions";
    EXPECT_TRUE(rows[0].valid);
    EXPECT_EQ(rows[0].lineNumber, 3);
    EXPECT_FALSE(rows[1].valid);
    EXPECT_EQ(rows[1].lineNumber, 5);
    EXPECT_EQ(rows[2].lineNumber, 6);
}

TEST(CompositionTable, EveryBadRowIsReportedOnceWithItsLineNumber) {
    // The capture has to exist before the first parse, since a fault is logged only the first time
    // it is met.
    tests::LogCapture log;
    // Line 3 is malformed; line 8 puts an ordinary layout at composition 6, a crystal-rush place.
    const std::vector<std::string> rows = {"# header", "L0\t0\t-\tA", "L1\tx\t-\tA", "L2\t0\t-\tA",
                                           "L3\t0\t-\tA", "L4\t0\t-\tA", "L5\t0\t-\tA", "L6\t0\t-\tA"};
    for (int read = 0; read < 2; ++read) {
        const engine::AssetList list = tests::FixtureLevels(rows);
        ASSERT_EQ(list.size(), 7u);
        EXPECT_EQ(list[1]->Name(), "line 3");
        EXPECT_EQ(list[6]->Name(), "line 8");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "the table is read with every level; each fault is told once";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Composition table line 3 (composition 1) is malformed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Composition table line 8 (composition 6) is not a crystal-rush layout but stands at a crystal-rush place"));

    auto row = LevelCompositionTable::ParseRow("Odd\t0\t-\tA\tnope");
    row.lineNumber = 12;
    LevelCompositionTable::Resolve(row, tests::FixtureFolder);
    LevelCompositionTable::Resolve(row, tests::FixtureFolder);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Composition table line 12 (Odd): block 1 (nope) matches no template"));
}

TEST(AuthoredLevels, EveryCompositionResolvesAndEveryTemplateIsUsed) {
    game::content::RegisterGameObstacles();
    const auto text = engine::TextResources::Read(game::level::CompositionTablePath);
    ASSERT_TRUE(text.has_value());
    const std::vector<game::level::CompositionRow> rows = LevelCompositionTable::Rows(*text);
    // The next-level chooser draws indexes up to 118, so the table needs at least 119
    // compositions.
    ASSERT_GE(rows.size(), 119u);
    std::set<std::string> used;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i].valid) << "row " << i;
        EXPECT_EQ(rows[i].crystalRush, i % 7 == 6) << "row " << i;
        EXPECT_LT(rows[i].theme, 4) << "row " << i;
        const auto composition = LevelCompositionTable::Resolve(rows[i]);
        ASSERT_GT(composition->Blocks().size(), 0u);
        for (std::size_t b = 0; b < composition->Blocks().size(); ++b) {
            ASSERT_TRUE(static_cast<bool>(composition->Blocks()[b])) << "row " << i << " block " << b;
            used.insert(composition->Blocks()[b].name);
        }
    }
    // Checks the other direction: a catalogued template that no composition uses fails here by
    // name.
    for (const auto& info : game::content::GameObstacleCatalogue()) EXPECT_TRUE(used.count(info.name)) << info.name;
}

TEST(AuthoredLevels, EveryCrystalRushLayoutCarriesADiamond) {
    game::content::RegisterGameObstacles();
    const engine::AssetList list = LevelCompositionTable::Load();
    ASSERT_GE(list.size(), 119u);
    auto game = game::testing::Game::WithScene([](engine::Scene&) {});
    // The load needs a component as its owner; this one serves only for that.
    engine::Component& owner = engine::CreateObject("Owner").AddComponent<game::level::MapSegment>();
    for (std::size_t i = 6; i < list.size(); i += 7) {
        // Stays -1 if the callback never runs or stops at its assertion, so a failed load reads
        // differently from a layout with 0 diamonds. Both fail the check below.
        int diamonds = -1;
        // The callback writes to a variable of this pass of the loop, so the load has to complete
        // within the two steps below.
        list[i]->LoadAsync(owner, [&](const engine::AssetPtr& asset) {
            const auto composition = game::level::AssetReferenceExtensions::ToLevelComposition(asset);
            ASSERT_TRUE(composition->IsCrystalRush());
            engine::SceneObject& level = engine::CreateObject("Layout");
            for (const engine::Template& block : composition->Blocks()) engine::Instantiate(block, &level);
            diamonds = 0;
            // Only diamonds under this layout's root count, so one that belongs to another object
            // cannot make the check pass.
            for (const engine::SceneObject* d : engine::FindAllWithTag("Diamond")) diamonds += d->IsChildOf(level) ? 1 : 0;
            engine::Destroy(level);
        });
        game.Step(2);
        EXPECT_GT(diamonds, 0) << "composition " << i;
    }
}
