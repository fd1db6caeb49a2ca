// The map builder: composition choice, blocks laid end to end, the key, ground strips, the finish by
// level number, world themes and fog, crystal schemes and the level digits.
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "engine/render/RenderSettings.h"
#include "game/content/MapFixtures.h"
#include "game/cutting/ColorSet.h"
#include "game/level/FinishChoice.h"
#include "game/level/MapSegment.h"
#include "game/level/StartLevelDigits.h"
#include "tests/support/LogCapture.h"

using game::level::ChooseFinish;
using game::level::FinishChoice;
using game::level::FinishKind;

namespace {

// Placed instances carry the template's name plus "(Clone)". The result is null when nothing was
// placed, and a single object even if several share the name; tests that need all of them walk the
// world instead.
engine::SceneObject* Placed(const std::string& templateName) { return engine::Find(templateName + "(Clone)"); }

// Ordinary rows alternate two themes; every seventh is a crystal layout with its diamond.
std::vector<std::string> Rows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        // Row 6, for example, becomes L6 with theme 0, kind crystal and identifier C, while row 7
        // is ordinary again with theme 1.
        rows.push_back("L" + std::to_string(i) + "\t" + std::to_string(i % 2) + (i % 7 == 6 ? "\tcrystal\tC" : "\t-\tA"));
    }
    return rows;
}

}  // namespace

// Writes out the expected finish as an ordered list of rules. The order matters because the ranges
// overlap: level 54 is both a shop level and past 50, and the shop has to win.
TEST(FinishByLevel, EveryLevelFromOneToSixty) {
    const int base = 3;
    const int combined = 2;
    for (int level = 1; level <= 60; ++level) {
        FinishChoice expected;
        const int since = level - 12;
        // Gives levels 12, 19, 26, 33, 40, 47 and 54. The first level is compared directly because
        // the second condition demands a positive distance.
        if (level == 12 || (since > 0 && since % 7 == 0)) {
            expected = {FinishKind::Shop1, 0};
        } else if (level % 7 == 0) {
            expected = {FinishKind::Crystal, 0};
        } else if (level <= 2) {
            expected = {FinishKind::FirstLevels, 0};
        } else if (level == 22 || level == 29 || level == 36 || level == 43) {
            // The four levels lie seven apart, so the division gives indexes 0, 1, 2 and 3.
            expected = {FinishKind::Advanced, (level - 22) / 7};
        } else if (level >= 50) {
            // Level 50 gives 47 % 2 = 1 and level 51 gives 0. Levels 54 and 56 do not get here,
            // being taken by the shop and crystal rules.
            expected = {FinishKind::Combined, (level - 3) % combined};
        } else {
            // Counting starts at level 3, the first after the first-levels finish: levels 3, 4 and
            // 5 give 0, 1 and 2, and level 6 gives 0 again.
            expected = {FinishKind::Base, (level - 3) % base};
        }
        EXPECT_EQ(ChooseFinish(level, 12, 0, base, combined), expected) << "level " << level;
    }
}

TEST(FinishByLevel, ShopRuleComesFirstAndFollowsTheStoredSegment) {
    EXPECT_EQ(ChooseFinish(14, 14, 0, 3, 2).kind, FinishKind::Shop1) << "a shop level that is also a crystal level";
    // Level 19 is seven past the shop start, and the stored segment 1 selects the second shop
    // finish.
    EXPECT_EQ(ChooseFinish(19, 12, 1, 3, 2).kind, FinishKind::Shop2);
    // In C++ -7 % 7 is 0, so a remainder test alone would make level 5 a shop level; the distance
    // must also be positive.
    EXPECT_EQ(ChooseFinish(5, 12, 0, 3, 2).kind, FinishKind::Base) << "5 - 12 = -7 is not a shop level";
    EXPECT_EQ(ChooseFinish(26, 12, 0, 3, 2).kind, FinishKind::Shop1);
    // 49 - 12 = 37 is no multiple of seven, so the shop rule passes and the crystal rule applies.
    EXPECT_EQ(ChooseFinish(49, 12, 0, 3, 2).kind, FinishKind::Crystal);
}

TEST(MapComposition, IndexByLevelCountAndRandomizeSetting) {
    struct Case {
        int level;
        int count;
        bool randomize;
        int expectedIndex;  // -1: the chooser's draw
    };
    // The chooser draws up to index 118, so the store holds 120 compositions as the authored one does.
    const Case cases[] = {{1, 120, false, 0},    {3, 120, false, 2},    {119, 120, false, 118},
                          {120, 120, false, 119}, {121, 120, false, -1}, {150, 120, false, -1},
                          {3, 120, true, -1},     {120, 120, true, 119}};
    // Without randomising, a level takes index level - 1 while the store has it: 120 gives 119,
    // but 121 falls back to the draw. With randomising, level 3 is drawn as well, while level 120
    // still takes 119.
    for (const Case& c : cases) {
        tests::MapSceneOptions o;
        o.rows = Rows(c.count);
        o.level = c.level;
        o.randomize = c.randomize;
        tests::MapGame map(o);
        auto* chooser = engine::Find("LevelCompositionLoader")->GetComponent<game::level::NextLevelPreLoadComponent>();
        // Read before the map is built, so the comparison uses the draw that stood when the level
        // was chosen.
        const int drawnBefore = chooser->NextLevel();
        ASSERT_TRUE(map.Build()) << "level " << c.level;
        if (c.expectedIndex >= 0) {
            EXPECT_EQ(map.Builder().LevelIndex(), c.expectedIndex) << "level " << c.level;
        } else {
            EXPECT_EQ(map.Builder().LevelIndex(), drawnBefore) << "level " << c.level;
        }
    }
}

TEST(MapComposition, OneThatCannotBeBuiltIsToldOnceAndAnotherIsPlayed) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::string> rows;
        bool crystal;
    };
    // Seven rows put the altered one at index 6, which is what level 7 asks for.
    std::vector<std::string> crystalPlace = Rows(7);
    crystalPlace[6] = "L6\t0\t-\tA";  // an ordinary layout where a crystal-rush one belongs
    const Case cases[] = {
        {"malformed row", 1, {"Broken\tx\t-\tA", "L1\t1\t-\tB"}, false},
        {"ordinary row at a crystal-rush place", 7, crystalPlace, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        tests::MapSceneOptions options;
        // The scene pads these rows to 120, which supplies valid replacements of both kinds: in
        // the second case index 7 is ordinary and index 13 is crystal.
        options.rows = c.rows;
        options.level = c.level;
        tests::MapGame map(options);
        ASSERT_TRUE(map.Build()) << "the level must still start";
        const int index = map.Builder().LevelIndex();
        // The index must differ from the level's own, otherwise the unusable composition would
        // have been kept.
        EXPECT_NE(index, c.level - 1);
        EXPECT_EQ(index % 7 == 6, c.crystal) << "the replacement is of the level's own kind";
        int told = 0;
        // Looks through lines of every log level, so a second message at a different severity
        // would also be counted.
        for (const auto& [level, line] : log.lines) told += line.find("cannot be built") != std::string::npos ? 1 : 0;
        EXPECT_EQ(told, 1);
    }
}

TEST(MapBlocks, LaidEndToEndWithTheFinishAfterTheLast) {
    tests::MapSceneOptions o;
    // The start block is 14 long, so A lies at 14, B at 19 and the second A at 31. B also rises by
    // 2, which lifts the second A and the finish at 36.
    o.rows = {"L\t0\t-\tA\tB\tA\tnone"};
    tests::MapGame map(o);
    ASSERT_TRUE(map.Build());
    // Both A blocks have the same name, so a lookup by name could not tell them apart. The checks
    // rely on the walk meeting them in the order they were placed.
    std::vector<engine::SceneObject*> shorts;
    engine::World::Require().ForEachObject([&](engine::SceneObject& obj) {
        if (obj.Name() == "Fix-Short-A(Clone)") shorts.push_back(&obj);
    });
    ASSERT_EQ(shorts.size(), 2u);
    EXPECT_EQ(shorts[0]->Position(), (engine::Vec3{14, 0, 0}));
    EXPECT_EQ(Placed("Fix-Long-B")->Position(), (engine::Vec3{19, 0, 0}));
    EXPECT_EQ(shorts[1]->Position(), (engine::Vec3{31, 2, 0}));
    // The unmatched identifier adds nothing; level 1 takes the first-levels finish.
    ASSERT_NE(Placed("FirstFinish"), nullptr);
    EXPECT_EQ(Placed("FirstFinish")->Position(), (engine::Vec3{36, 2, 0}));
    EXPECT_TRUE(engine::Find("Hero")->GetComponent<engine::RigidBody>()->UseGravity());
    // Composition 0 moves no billboard.
    EXPECT_EQ(engine::Find("EndingVideoAd")->Position(), (engine::Vec3{}));
}

TEST(MapBlocks, BillboardsFollowTheCompositionIndex) {
    tests::MapSceneOptions o;
    o.rows = Rows(10);
    o.level = 9;  // composition 8: all three move
    tests::MapGame map(o);
    ASSERT_TRUE(map.Build());
    // Composition 8 is a single A block, which starts at x 14 and ends at 19, the two x positions
    // expected of the other billboards.
    EXPECT_FLOAT_EQ(engine::Find("StartingVideoAd")->Position().y, 45);
    EXPECT_FLOAT_EQ(engine::Find("StartingVideoAd")->Position().z, 45.9f);
    EXPECT_FLOAT_EQ(engine::Find("ContinuingVideoAd")->Position().x, 14);
    EXPECT_FLOAT_EQ(engine::Find("EndingVideoAd")->Position().x, 19);
}

TEST(MapKey, GoesOnTheFirstFlaggedBlockThatHasKeyPoints) {
    tests::MapSceneOptions o;
    // The first block is flagged but has no key points, and the second has key points but no flag.
    // The third has both and takes the key, so the fourth gets none although it would qualify.
    o.rows = {"L\t0\t-\tA*\tK\tK*\tK*"};
    o.keyObject = {"Key", [](engine::SceneObject&) {}};
    tests::MapGame map(o);
    ASSERT_TRUE(map.Build());
    std::vector<engine::SceneObject*> keys;
    engine::World::Require().ForEachObject([&](engine::SceneObject& obj) {
        if (obj.Name() == "Key(Clone)") keys.push_back(&obj);
    });
    ASSERT_EQ(keys.size(), 1u) << "at most one key per level";
    // The key hangs under a key point, which hangs under the block. That is why the block's
    // position is read two parents up, and why a local position of zero puts the key exactly on
    // the point.
    ASSERT_NE(keys[0]->Parent(), nullptr);
    EXPECT_EQ(keys[0]->Parent()->Name(), "KeyPoint");
    // Blocks: A at 14, K at 19, K at 25: the third block (first flagged with key points) holds it.
    EXPECT_FLOAT_EQ(keys[0]->Parent()->Parent()->Position().x, 25);
    EXPECT_EQ(keys[0]->LocalPosition(), (engine::Vec3{}));
}

TEST(MapKey, AnEmptyKeySlotPlacesNothing) {
    tests::MapSceneOptions o;
    // The block is flagged and has key points, so the empty key template left by the default
    // options is the only thing that prevents a key.
    o.rows = {"L\t0\t-\tK*"};
    tests::MapGame map(o);
    ASSERT_TRUE(map.Build());
    EXPECT_EQ(engine::Find("Key(Clone)"), nullptr);
}

TEST(MapGround, StripsCloseAtGapsAndRunToTheFinish) {
    tests::MapSceneOptions o;
    o.rows = {"L\t0\t-\tA\tG\tA"};
    tests::MapGame map(o);
    ASSERT_TRUE(map.Build());
    std::vector<engine::SceneObject*> strips;
    engine::World::Require().ForEachObject([&](engine::SceneObject& obj) {
        if (obj.CompareTag("Ground")) strips.push_back(&obj);
    });
    // Start 0..14, A 14..19, gap block 19..29 (no ground 20..28), A 29..34, finish 34..54.
    ASSERT_EQ(strips.size(), 2u);
    // The first strip covers the start block, the first A and the first unit of the gap block: 14
    // + 5 + 1 = 20. The second begins one unit before the gap block's end, at 28, and runs under
    // the whole finish to 54.
    EXPECT_FLOAT_EQ(strips[0]->Position().x, 0);
    EXPECT_FLOAT_EQ(strips[0]->LocalScale().x, 0.2f + 20);
    EXPECT_FLOAT_EQ(strips[0]->Position().y, 0.1f);
    EXPECT_FLOAT_EQ(strips[1]->Position().x, 28);
    EXPECT_FLOAT_EQ(strips[1]->LocalScale().x, 0.2f + (54 - 28));
    EXPECT_FLOAT_EQ(strips[1]->LocalScale().y, 30 + 30.0f / 50);
    int detachedTops = 0;
    engine::World::Require().ForEachObject([&](engine::SceneObject& obj) {
        if (obj.Name() == "Top" && obj.Parent() == nullptr) ++detachedTops;
    });
    EXPECT_EQ(detachedTops, 2) << "each strip's visible top is detached to the scene's root";
}

TEST(WorldThemes, ThemeColoursFogAndScenery) {
    struct Case {
        int theme;
        int worldId;
    };
    // The scene has two presets, so theme 3 becomes 3 % 2 = 1 and theme 4 becomes 0.
    const Case cases[] = {{1, 1}, {0, 0}, {3, 1}, {4, 0}};  // out of range wraps
    for (const Case& c : cases) {
        tests::MapSceneOptions o;
        o.rows = {"L\t" + std::to_string(c.theme) + "\t-\tA"};
        tests::MapGame map(o);
        ASSERT_TRUE(map.Build());
        auto* world = engine::Find("GameManager")->GetComponent<game::level::WorldChose>();
        EXPECT_EQ(world->WorldId(), c.worldId) << "theme " << c.theme;
        const float f = static_cast<float>(c.worldId);
        // Render settings are static and outlive each scene, so every case has to see its own
        // values written over those of the case before.
        EXPECT_TRUE(engine::RenderSettings::fog);
        EXPECT_EQ(engine::RenderSettings::fogColor, (engine::Color{0, f, 0, 1}));
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, 10 + f);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 100 + f);
        EXPECT_NE(Placed("Scenery" + std::to_string(c.worldId)), nullptr);
    }
}

TEST(WorldThemes, CrystalLevelUsesTheStoredSchemeAndTintsTheDiamond) {
    struct Case {
        int stored;
        int scheme;
        int next;
    };
    // With two schemes, 0 is followed by 1 and 1 by 0. A stored 5 lies outside the range and still
    // has to give a scheme that exists, here 1.
    const Case cases[] = {{-1, 1, 0}, {0, 0, 1}, {5, 1, 0}};  // -1: nothing stored, default 1
    for (const Case& c : cases) {
        tests::MapSceneOptions o;
        o.rows = Rows(7);
        o.level = 7;
        tests::MapGame map(o);
        // Written after the scene is set up but before Build, so the value is in place when the
        // map chooses its scheme. For -1 nothing is written, which exercises the default.
        if (c.stored >= 0) engine::Preferences::SetInt("NumberCrystalLevel", c.stored);
        ASSERT_TRUE(map.Build());
        EXPECT_NE(Placed("CrystalWorld" + std::to_string(c.scheme)), nullptr) << "stored " << c.stored;
        // These distances belong to crystal levels; the ordinary presets of this scene would give
        // 10 and 100, or 11 and 101.
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, 770);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 1400);
        auto* world = engine::Find("GameManager")->GetComponent<game::level::WorldChose>();
        EXPECT_FLOAT_EQ(world->_crystalMaterial->GetColor("_ColorTint").r, 0.1f * static_cast<float>(c.scheme + 1));
        auto* getter = engine::Find("GameManager")->GetComponent<game::level::CrystalRushLevelGetterMono>();
        getter->NextColorScheme();
        // The fallback -9 is no scheme number, so a missing write would show up as a failure.
        EXPECT_EQ(engine::Preferences::GetInt("NumberCrystalLevel", -9), c.next) << "stored " << c.stored;
    }
}

TEST(LevelDigits, LevelTenIsADigitOneThenAZero) {
    // The digit templates have to be registered before the first step, when the component creates
    // its digits.
    game::content::RegisterDigitsSegments();
    tests::MapSceneOptions o;
    o.rows = Rows(11);
    o.level = 10;
    tests::MapGame map(o);
    engine::SceneObject& parent = engine::CreateObject("Digits");
    // Added by the test because the shared scene has no such component. Its parent and end
    // position are set before the first step, so they are ready when it starts.
    auto& digits = engine::Find("GameManager")->AddComponent<game::level::StartLevelDigits>();
    digits._parent = &parent;
    digits._endPos = {2, 0, 5};
    map.game.Step(2);
    ASSERT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(parent.Child(0).Name(), "Digit-1(Clone)");
    EXPECT_EQ(parent.Child(1).Name(), "Digit-0(Clone)");
    EXPECT_EQ(parent.Child(0).Position(), (engine::Vec3{2, 0, 5}));
    // The second digit stands four units past the first, at x 6, with the same y and z.
    EXPECT_EQ(parent.Child(1).Position(), (engine::Vec3{2 + 3 + 1, 0, 5}));
    // The test itself adds no ColorSet to the parent, so finding one shows that the digits
    // component put it there.
    EXPECT_NE(parent.GetComponent<game::level::ColorSet>(), nullptr);
}
