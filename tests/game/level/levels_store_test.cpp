// The level store: asynchronous loads by index, the cache, arrival order and the failure texts; the
// next-level chooser's rules.
#include <gtest/gtest.h>

#include <set>

#include "LevelScene.h"
#include "engine/app/TestHarness.h"
#include "engine/assets/Resources.h"
#include "game/level/AssertionError.h"
#include "game/level/AssetReferenceExtensions.h"
#include "game/level/LevelCompositionHolder.h"

using game::level::LevelCompositionLoader;
using game::level::LevelCompositionPtr;
using game::level::NextLevelPreLoadComponent;

namespace {

// The composition is created once and captured by the template, so every object built from it
// holds the same one. `frames` is how long the load takes, which lets a test decide which asset
// arrives first.
engine::AssetReferencePtr LevelAsset(const std::string& name, const std::string& blocks, int frames) {
    auto composition = std::make_shared<game::level::LevelComposition>(blocks, 0);
    return engine::AssetReference::ForTemplate(
        {name, [composition](engine::SceneObject& root) { root.AddComponent<game::level::LevelCompositionHolder>(composition); }},
        frames);
}

struct StoreWorld {
    engine::testkit::Harness harness;
    // Not owned here: the component belongs to its scene object, so the pointer is good only while
    // the harness's world lives.
    LevelCompositionLoader* store = nullptr;
    explicit StoreWorld(engine::AssetList list, int level = 1) {
        engine::SceneObject& object = engine::CreateObject("LevelCompositionLoader");
        // The level is set before the loader is added, so whatever joins this object later already
        // finds it.
        object.AddComponent<packages::screens::BaseGameWrapper>().SetLevel(level);
        store = &object.AddComponent<LevelCompositionLoader>(std::move(list));
    }
};

}  // namespace

// Callers must cope with both timings: the callback runs on a later frame for an uncached index
// and inside PreLoad for a cached one.
TEST(LevelStore, CallsBackOnALaterFrameThenSynchronouslyOnceCached) {
    StoreWorld w({LevelAsset("L0", "A", 1), LevelAsset("L1", "B", 1)});
    LevelCompositionPtr first;
    w.store->PreLoad(1, [&](const LevelCompositionPtr& c) { first = c; });
    EXPECT_EQ(first, nullptr) << "an uncached load must not complete inside the request";
    EXPECT_FALSE(w.store->IsCached(1));
    w.harness.Step(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->BlocksSt(), "B");

    LevelCompositionPtr again;
    // No frame is stepped between this request and the check, so only a synchronous callback can
    // fill `again`.
    w.store->PreLoad(1, [&](const LevelCompositionPtr& c) { again = c; });
    EXPECT_EQ(again, first) << "a cached composition is passed before PreLoad returns";
    EXPECT_EQ(w.store->Get(1), first);
}

// Both requests are made before either load has finished, so neither finds a cached entry. Each
// callback must still run, and the second arrival must not replace what the first one cached.
TEST(LevelStore, AConcurrentSecondLoadKeepsTheFirstCachedEntry) {
    StoreWorld w({LevelAsset("L0", "A", 1)});
    std::vector<LevelCompositionPtr> seen;
    w.store->PreLoad(0, [&](const LevelCompositionPtr& c) { seen.push_back(c); });
    w.store->PreLoad(0, [&](const LevelCompositionPtr& c) { seen.push_back(c); });
    w.harness.Step(3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(w.store->Get(0), seen[0]);
    EXPECT_NE(seen[1], nullptr);
}

// The result follows arrival and not the requested indexes: asking for 0 and 1 gives "F" and then
// "S", because index 1 needs one frame and index 0 needs four. A caller must not match results to
// indexes by position.
TEST(LevelStore, SeveralIndexesArriveInOrderOfArrival) {
    StoreWorld w({LevelAsset("Slow", "S", 4), LevelAsset("Fast", "F", 1)});
    bool emptyCalled = false;
    // The explicit vector type picks the overload for several indexes. The flag is set only if the
    // callback runs and is handed an empty list.
    w.store->PreLoad(std::vector<int>{}, [&](const std::vector<LevelCompositionPtr>& all) { emptyCalled = all.empty(); });
    EXPECT_TRUE(emptyCalled) << "an empty array is answered at once";

    std::vector<LevelCompositionPtr> arrived;
    int calls = 0;
    w.store->PreLoad(std::vector<int>{0, 1}, [&](const std::vector<LevelCompositionPtr>& all) {
        arrived = all;
        ++calls;
    });
    // After two frames the fast asset has had time to arrive but the slow one has not, so a call
    // now would mean the action did not wait.
    w.harness.Step(2);
    EXPECT_EQ(calls, 0) << "the action waits for every index";
    w.harness.Step(4);
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0]->BlocksSt(), "F");
    EXPECT_EQ(arrived[1]->BlocksSt(), "S");
}

TEST(LevelStoreDeathTest, FailuresEndWithTheirTexts) {
    // In this style the test binary is run again for each death statement, rather than going on
    // from a forked copy of the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The world is built inside each death statement, and the temporary lives to the end of that
    // full expression, so `store` is still valid during the call.
    const auto world = [] { return std::make_unique<StoreWorld>(engine::AssetList{LevelAsset("L0", "A", 1)}); };
    EXPECT_DEATH(world()->store->PreLoad(1, {}), "You cannot pre-load index 1 as it is non-existent\\.");
    EXPECT_DEATH(world()->store->PreLoad(-1, {}), "You cannot pre-load index -1 as it is non-existent\\.");
    // Index 0 is in the list but was never requested, which ends the process. An index outside the
    // list throws instead, as the next test shows.
    EXPECT_DEATH(world()->store->Get(0), "Level with index 0 is not loaded\\.");
    // The index is valid but its reference brings no asset, which has a text of its own. Frames
    // are stepped because a load finishes after the request.
    EXPECT_DEATH(
        {
            StoreWorld w({engine::AssetReference::Make("Missing", {})});
            w.store->PreLoad(0, {});
            w.harness.Step(2);
            w.store->Get(0);
        },
        "Asset is null at index 0\\.");
}

TEST(LevelStore, GetOutsideTheListIsAnArgumentError) {
    StoreWorld w({LevelAsset("L0", "A", 1)});
    EXPECT_THROW(w.store->Get(1), std::out_of_range);
    EXPECT_THROW(w.store->Get(-3), std::out_of_range);
}

TEST(LevelStore, ConversionRejectsNonObjectsAndObjectsWithoutTheHolder) {
    const engine::AssetPtr text = std::make_shared<const engine::TextAsset>("x");
    try {
        game::level::AssetReferenceExtensions::ToLevelComposition(text);
        // FAIL returns from the test and throws nothing, so the catch below sees only what the
        // conversion threw.
        FAIL() << "a text asset converted";
    } catch (const game::level::AssertionError& e) {
        EXPECT_STREQ(e.what(), "The asset is not a game object.");
    }
    // This one is a real object asset whose template adds no component, so it passes the first
    // check and fails on the holder.
    const engine::AssetPtr bare = std::make_shared<const engine::ObjectAsset>(engine::Template{"Bare", [](engine::SceneObject&) {}});
    try {
        game::level::AssetReferenceExtensions::ToLevelComposition(bare);
        FAIL() << "an object without the holder converted";
    } catch (const game::level::AssertionError& e) {
        EXPECT_NE(std::string(e.what()).find("does not have the LevelCompositionHolder attached"), std::string::npos);
    }
}

TEST(NextLevelChooser, CandidatesAreTheHundredAndTwoOrdinaryIndexes) {
    const auto& candidates = NextLevelPreLoadComponent::OrdinaryCandidates();
    // Of the 119 indexes 0 to 118, those with remainder 6 by 7 are left out: 6, 13 and so on to
    // 118, 17 in all. That leaves 102.
    ASSERT_EQ(candidates.size(), 102u);
    EXPECT_EQ(candidates.front(), 0);
    EXPECT_EQ(candidates.back(), 117) << "118 is the last crystal-rush index";
    for (const int i : candidates) EXPECT_NE(i % 7, 6) << i;
}

// The level asked for is level + delta, and a multiple of seven draws from the crystal indexes 6,
// 13, 20 and 27. So 13 + 1 = 14 and 48 + 1 = 49 do, while 13 + 2 = 15 and 120 + 1 = 121 draw an
// ordinary index.
TEST(NextLevelChooser, DrawsByTheLevelNumberItIsAskedFor) {
    struct Case {
        int level;
        int delta;
        bool crystal;
    };
    const Case cases[] = {{13, 1, true}, {14, 0, true}, {6, 1, true}, {48, 1, true},
                          {15, 0, false}, {13, 2, false}, {1, 0, false}, {120, 1, false}};
    engine::AssetList list;
    // Fills indexes 0 to 118, so every index the chooser may draw exists in the store.
    for (int i = 0; i < 119; ++i) list.push_back(LevelAsset("L" + std::to_string(i), "A", 1));
    for (const Case& c : cases) {
        StoreWorld w(list, c.level);
        auto& chooser = w.store->Object().AddComponent<NextLevelPreLoadComponent>();
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            chooser.GenerateNextLevelIndex(c.delta, false);
            seen.insert(chooser.NextLevel());
        }
        for (const int index : seen) {
            if (c.crystal) {
                EXPECT_TRUE(index == 6 || index == 13 || index == 20 || index == 27) << c.level << "+" << c.delta << ": " << index;
            } else {
                EXPECT_NE(index % 7, 6) << c.level << "+" << c.delta << ": " << index;
                EXPECT_GE(index, 0);
                EXPECT_LE(index, 118);
            }
        }
        // Only four crystal indexes exist, so at least three must turn up. The ordinary draws must
        // reach at least 31 of their 102.
        EXPECT_GT(seen.size(), c.crystal ? 2u : 30u) << "draws should vary";
        EXPECT_FALSE(w.store->IsCached(chooser.NextLevel())) << "no preload was asked for";
        // This call draws afresh, so NextLevel is read again afterwards. Two frames cover the
        // one-frame load.
        chooser.GenerateNextLevelIndex(c.delta, true);
        w.harness.Step(2);
        EXPECT_TRUE(w.store->IsCached(chooser.NextLevel())) << "a preload caches the drawn index";
    }
}
