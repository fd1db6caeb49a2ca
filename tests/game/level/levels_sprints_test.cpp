// Sprints: the counter's arithmetic and what it stores over a run of levels, and the worlds progress bar
// built from the authored start-screen data (markers, the shop marker's place, removal).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/assets/TextResources.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/content/ScreenScene.h"
#include "game/level/FinishChoice.h"
#include "game/level/ProgressTargetsCounter.h"
#include "game/level/WorldsProgressBar.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Json;
using engine::Preferences;
using game::level::ProgressTargetsCounter;
using game::level::WorldsProgressBar;
using packages::screens::ScreenLayout;

// Searches depth first, testing an object before its children, so the first match in document
// order wins. An object without a name counts as "" here. The result points into the Json passed
// in, which must outlive it, and is null when no object has the name.
const Json* FindObject(const Json& objects, const std::string& name) {
    for (const Json& object : objects) {
        if (object.value("name", "") == name) return &object;
        if (object.contains("children")) {
            if (const Json* found = FindObject(object["children"], name)) return found;
        }
    }
    return nullptr;
}

// The authored counter and bar out of the screens layout, under a canvas of their own; `edit` may change
// the counter's fields before the build.
struct SprintScene {
    // Members are built before the constructor body runs, so the harness is already up when the
    // body stores the level and creates objects.
    engine::testkit::Harness harness;
    std::vector<packages::screens::LayoutProblem> problems;

    // The level is stored and `edit` has run before the layout is built, so the components wake to
    // both. `edit` may therefore also set preferences. It runs even when `withCounter` is false,
    // but its changes are then left out of the scene.
    explicit SprintScene(int level, const std::function<void(Json& counter)>& edit = {}, bool withCounter = true) {
        game::content::RegisterScreenLayoutTypes();
        Preferences::SetInt("Level", level);
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        engine::SceneObject& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        const Json authored = *engine::ParseJson(*engine::TextResources::Read(ScreenLayout::PathFor("ScreenScene")));
        // The dereference copies the object, so an edit changes this copy only and `authored`
        // keeps the authored fields.
        Json counter = *FindObject(authored["objects"], game::level::SprintsProgressObject);
        if (edit) edit(counter["components"][0]);
        Json objects = Json::array();
        // The bar hangs under the canvas, while the counter is pushed later as a root object
        // beside it. Leaving the counter out gives a bar with nothing to read its sprint from.
        objects.push_back({{"name", "Canvas"}, {"canvas", {{"sortingOrder", 1}}},
                           {"children", Json::array({*FindObject(authored["objects"], "WorldsProgressBar")})}});
        if (withCounter) objects.push_back(counter);
        ScreenLayout::Build(Json{{"scene", "SprintsTest"}, {"objects", objects}}, &problems);
        // The tests read counter and markers straight after construction, so the frames in which
        // the components wake and the bar builds or removes itself have to pass here.
        harness.Step(2);
    }

    ProgressTargetsCounter* Counter() const {
        engine::SceneObject* object = engine::Find(game::level::SprintsProgressObject, true);
        return object ? object->GetComponent<ProgressTargetsCounter>() : nullptr;
    }
    // Null once the bar has removed itself. Kinds and States dereference it, so call them only
    // while the bar is there.
    engine::SceneObject* Bar() const { return engine::Find("WorldsProgressBar", true); }

    // One letter per marker: m main, s shop, f finish, c crystal.
    std::string Kinds() const {
        // The letter comes from the marker's name prefix, and a name that matches none of the
        // three reads as m. The string runs in the order of SlidersList, so "mmmmsmf" is a sprint
        // of seven with the shop in fifth place.
        std::string out;
        for (const auto& ref : Bar()->GetComponent<WorldsProgressBar>()->SlidersList()) {
            const std::string& name = ref->Name();
            out += name.starts_with("ShopSlider") ? 's' : name.starts_with("FinishSlider") ? 'f' : name.starts_with("CrystalSlider") ? 'c' : 'm';
        }
        return out;
    }
    // One letter per marker: p passed, c current, - still ahead, ? none or several states shown.
    std::string States() const {
        std::string out;
        for (const auto& ref : Bar()->GetComponent<WorldsProgressBar>()->SlidersList()) {
            const auto on = [&](const char* child) { return ref->FindChild(child)->ActiveSelf(); };
            // Counting the three state children keeps a marker with two of them on from passing as
            // either one: passed and current together give 2 and read as ?. The final - needs no
            // test of its own, because exactly one child is on and it is neither of the first two.
            const int shown = int(on("LevelPassed")) + int(on("CurrentLevel")) + int(on("FeatureLevel"));
            out += shown != 1 ? '?' : on("LevelPassed") ? 'p' : on("CurrentLevel") ? 'c' : '-';
        }
        return out;
    }
};

// Sprint and position count from zero and the level from one, so level = sprint * 7 + position +
// 1. For level 12 that is 1 * 7 + 4 + 1. The position also indexes both strings.
struct SprintRow {
    int level;
    int sprint;
    int position;
    const char* kinds;
    const char* states;
};

// Sprints of seven; the shop marker appears once the shop level (12) is in reach, at its place.
const SprintRow kSprintRows[] = {
    {1, 0, 0, "mmmmmmf", "c------"}, {2, 0, 1, "mmmmmmf", "pc-----"}, {3, 0, 2, "mmmmmmf", "ppc----"},
    {4, 0, 3, "mmmmmmf", "pppc---"}, {5, 0, 4, "mmmmmmf", "ppppc--"}, {6, 0, 5, "mmmmmmf", "pppppc-"},
    {7, 0, 6, "mmmmmmf", "ppppppc"}, {8, 1, 0, "mmmmsmf", "c------"}, {9, 1, 1, "mmmmsmf", "pc-----"},
    {10, 1, 2, "mmmmsmf", "ppc----"}, {11, 1, 3, "mmmmsmf", "pppc---"}, {12, 1, 4, "mmmmsmf", "ppppc--"},
    {13, 1, 5, "mmmmsmf", "pppppc-"}, {14, 1, 6, "mmmmsmf", "ppppppc"}, {15, 2, 0, "mmmmsmf", "c------"},
    {16, 2, 1, "mmmmsmf", "pc-----"}, {17, 2, 2, "mmmmsmf", "ppc----"}, {18, 2, 3, "mmmmsmf", "pppc---"},
    {19, 2, 4, "mmmmsmf", "ppppc--"}, {20, 2, 5, "mmmmsmf", "pppppc-"}, {21, 2, 6, "mmmmsmf", "ppppppc"},
    {22, 3, 0, "mmmmsmf", "c------"}, {23, 3, 1, "mmmmsmf", "pc-----"}, {24, 3, 2, "mmmmsmf", "ppc----"},
    {25, 3, 3, "mmmmsmf", "pppc---"}, {26, 3, 4, "mmmmsmf", "ppppc--"}, {27, 3, 5, "mmmmsmf", "pppppc-"},
    {28, 3, 6, "mmmmsmf", "ppppppc"}, {29, 4, 0, "mmmmsmf", "c------"}, {30, 4, 1, "mmmmsmf", "pc-----"},
    {31, 4, 2, "mmmmsmf", "ppc----"}, {32, 4, 3, "mmmmsmf", "pppc---"}, {33, 4, 4, "mmmmsmf", "ppppc--"},
    {34, 4, 5, "mmmmsmf", "pppppc-"}, {35, 4, 6, "mmmmsmf", "ppppppc"}, {36, 5, 0, "mmmmsmf", "c------"},
    {37, 5, 1, "mmmmsmf", "pc-----"}, {38, 5, 2, "mmmmsmf", "ppc----"}, {39, 5, 3, "mmmmsmf", "pppc---"},
    {40, 5, 4, "mmmmsmf", "ppppc--"}, {41, 5, 5, "mmmmsmf", "pppppc-"}, {42, 5, 6, "mmmmsmf", "ppppppc"},
    {43, 6, 0, "mmmmsmf", "c------"}, {44, 6, 1, "mmmmsmf", "pc-----"}, {45, 6, 2, "mmmmsmf", "ppc----"},
    {46, 6, 3, "mmmmsmf", "pppc---"}, {47, 6, 4, "mmmmsmf", "ppppc--"}, {48, 6, 5, "mmmmsmf", "pppppc-"},
    {49, 6, 6, "mmmmsmf", "ppppppc"}, {50, 7, 0, "mmmmsmf", "c------"}, {51, 7, 1, "mmmmsmf", "pc-----"},
    {52, 7, 2, "mmmmsmf", "ppc----"}, {53, 7, 3, "mmmmsmf", "pppc---"}, {54, 7, 4, "mmmmsmf", "ppppc--"},
    {55, 7, 5, "mmmmsmf", "pppppc-"}, {56, 7, 6, "mmmmsmf", "ppppppc"}, {57, 8, 0, "mmmmsmf", "c------"},
    {58, 8, 1, "mmmmsmf", "pc-----"}, {59, 8, 2, "mmmmsmf", "ppc----"}, {60, 8, 3, "mmmmsmf", "pppc---"},
};

TEST(Sprints, AuthoredSprintsOfSevenOverTheFirstSixtyLevels) {
    for (const SprintRow& row : kSprintRows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        SprintScene scene(row.level);
        // The unedited layout has to build without a complaint. ASSERT stops at the first row that
        // breaks this, as the later checks would only repeat the failure.
        ASSERT_TRUE(scene.problems.empty());
        ProgressTargetsCounter* counter = scene.Counter();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->StoredSprint(), row.sprint);
        // The fallback 0 equals the first sprint's number, so on levels 1 to 7 an absent key reads
        // the same as a stored one. From level 8 on, both keys must really have been written.
        EXPECT_EQ(Preferences::GetInt("Sprint", 0), row.sprint);
        EXPECT_EQ(Preferences::GetInt("SprintCount", 0), row.sprint);
        EXPECT_EQ(counter->CurrentLevelInSprint(), row.position);
        EXPECT_EQ(counter->LevelsInSprint(), 7);
        ASSERT_NE(scene.Bar(), nullptr);
        EXPECT_TRUE(scene.Bar()->ActiveSelf());
        EXPECT_EQ(scene.Kinds(), row.kinds);
        EXPECT_EQ(scene.States(), row.states);
        // The current marker is the shop marker exactly on the levels that end in the shop.
        EXPECT_EQ(row.kinds[row.position] == 's', game::level::IsShopLevel(row.level, 12));
    }
}

// A counter woken on its own object, as each scene load wakes it.
struct Wake {
    // The stored sprint goes on growing past the end of the length list, while `index` stays on
    // the last entry. At level 45 they are 5 and 2.
    int sprint;
    int index;
    int position;
    int levelsInSprint;
};

// One harness serves all the wakes, so the preferences written by one wake are what the next one
// finds. The start counts depend on that, and the order of the steps matters.
TEST(Sprints, WalkingThroughAndBeyondTheAuthoredLengths) {
    engine::testkit::Harness harness;
    std::vector<int> started(3, 0);
    int targetWakes = 0;
    const auto wake = [&](int level) {
        Preferences::SetInt("Level", level);
        engine::SceneObject& object = engine::CreateObject(game::level::SprintsProgressObject);
        object.AddComponent<packages::screens::BaseGameWrapper>();
        auto& counter = object.AddComponent<ProgressTargetsCounter>();
        // Lengths and subscriptions are put in place between AddComponent and the Step below. The
        // counter has to read the lengths and raise its events no earlier than that Step for the
        // counts to hold.
        counter._sprintLong = {7, 7, 10};
        counter._sprintsStartEvents.resize(3);
        counter._sprintsTargetEvents.resize(3);
        std::vector<engine::Subscription> keep;
        // `i` is captured by value, because each handler must keep its own index after the loop
        // has moved on.
        for (int i = 0; i < 3; ++i) keep.push_back(counter._sprintsStartEvents[std::size_t(i)].Subscribe([&started, i] { ++started[std::size_t(i)]; }));
        keep.push_back(counter._sprintsTargetEvents[2].Subscribe([&targetWakes] { ++targetWakes; }));
        harness.Step(1);
        // The values are copied out before Destroy, since the counter must not be read after its
        // object is gone.
        const Wake seen{counter.StoredSprint(), counter.Sprint(), counter.CurrentLevelInSprint(), counter.LevelsInSprint()};
        engine::Destroy(object);
        // This frame lets the destroyed object leave the world before the next wake creates one
        // with the same name.
        harness.Step(1);
        return seen;
    };
    // `started` is the running total of start events per list entry over all steps so far. The
    // lengths 7, 7 and 10 use up 24 levels, so level 25 opens stored sprint 3. That sprint uses
    // entry 2 again, whose total goes from 1 to 2.
    struct Step {
        int level;
        Wake expected;
        std::vector<int> started;
    };
    // Past the list every sprint counts the last length, and the stored sprint keeps advancing.
    const Step steps[] = {
        {8, {1, 1, 0, 7}, {0, 1, 0}},   {9, {1, 1, 1, 7}, {0, 1, 0}},   {15, {2, 2, 0, 10}, {0, 1, 1}},
        {21, {2, 2, 6, 10}, {0, 1, 1}}, {25, {3, 2, 0, 10}, {0, 1, 2}}, {35, {4, 2, 0, 10}, {0, 1, 3}},
        {45, {5, 2, 0, 10}, {0, 1, 4}}, {54, {5, 2, 9, 10}, {0, 1, 4}}, {54, {5, 2, 9, 10}, {0, 1, 4}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("level " + std::to_string(step.level));
        const Wake seen = wake(step.level);
        EXPECT_EQ(seen.sprint, step.expected.sprint);
        EXPECT_EQ(seen.index, step.expected.index);
        EXPECT_EQ(seen.position, step.expected.position);
        EXPECT_EQ(seen.levelsInSprint, step.expected.levelsInSprint);
        // A later wake inside a sprint that has already started must leave the totals alone, as
        // levels 9 and 21 and the repeated 54 show.
        EXPECT_EQ(started, step.started);
        // The fallback -1 is no valid sprint, so an absent key fails here.
        EXPECT_EQ(Preferences::GetInt("SprintCount", -1), step.expected.sprint);
        // The flag is keyed by the stored sprint and not by the list entry. Sprints 3, 4 and 5
        // share entry 2, yet each gets its own start.
        EXPECT_EQ(Preferences::GetInt("SprintStarted" + std::to_string(step.expected.sprint), 0), 1);
    }
    // The first wake is at level 8, so sprint 0 is passed over without its start being marked.
    EXPECT_EQ(Preferences::GetInt("SprintStarted0", 0), 0);
    EXPECT_EQ(targetWakes, 7);  // every wake in the last authored sprint
}

// The four lists are an empty one, one with a zero beside a good length, a negative length and a
// string in place of a number. Each must give exactly one problem and leave the counter working.
TEST(Sprints, UnusableLengthsAreALoadErrorAndPlayGoesOnWithSevens) {
    const std::vector<Json> cases = {Json::array(), Json::array({7, 0}), Json::array({-3}), Json::array({"7"})};
    for (const Json& lengths : cases) {
        SCOPED_TRACE(lengths.dump());
        // The capture is made before the scene because the error is logged while the scene is
        // being constructed.
        tests::LogCapture log;
        SprintScene scene(20, [&](Json& counter) { counter["sprintLong"] = lengths; });
        ASSERT_EQ(scene.problems.size(), 1u);
        EXPECT_NE(scene.problems[0].what.find("ProgressTargetsCounter"), std::string::npos);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ProgressTargetsCounter"));
        EXPECT_EQ(scene.Counter()->LevelsInSprint(), 7);
        // Level 20 has 19 levels before it: 19 / 7 = 2 full sprints, and the remainder 5 is the
        // position checked next.
        EXPECT_EQ(scene.Counter()->StoredSprint(), 2);
        EXPECT_EQ(scene.Counter()->CurrentLevelInSprint(), 5);
    }
}

// Walking one sprint at a time would take about two billion steps for the list of ones, so the
// result has to be computed for the repeated last length. The third argument of SprintOf is the
// stored sprint to start from.
TEST(Sprints, AFarLevelIsReachedInBoundedSteps) {
    engine::testkit::Harness harness;
    const std::vector<int> ones = {1};
    EXPECT_EQ(game::level::SprintMath::SprintOf(ones, 2'000'000'000, 0), 1'999'999'999);
    const std::vector<int> mixed = {3, 5};
    // The first sprint takes 3 levels and each later one 5. Of the 1,999,999,999 levels before
    // this one, 1,999,999,996 remain after the first sprint. That gives 399,999,999 full fives,
    // hence sprint 400,000,000, and position 1.
    EXPECT_EQ(game::level::SprintMath::SprintOf(mixed, 2'000'000'000, 0), 1 + (2'000'000'000 - 1 - 3) / 5 );
    EXPECT_EQ(game::level::SprintMath::Position(mixed, 2'000'000'000, 1 + (2'000'000'000 - 1 - 3) / 5), (2'000'000'000 - 1 - 3) % 5);
    // A stored sprint ahead of the level is kept; the position reads 0, never negative.
    EXPECT_EQ(game::level::SprintMath::SprintOf(mixed, 2, 4), 4);
    // Sprint 4 starts after 3 + 5 + 5 + 5 = 18 levels, but only one level lies before level 2. The
    // plain difference would be -17, which is held at 0.
    EXPECT_EQ(game::level::SprintMath::Position(mixed, 2, 4), 0);
}

TEST(WorldsProgressBar, MarkerWidthIsCappedAndShrinksForLongSprints) {
    const struct {
        int length;
        float width;
    } cases[] = {{7, 12.7f}, {20, 7.0f}};
    for (const auto& c : cases) {
        // A list of one entry gives every sprint this length, so the number of markers follows
        // directly from it.
        SprintScene scene(1, [&](Json& counter) { counter["sprintLong"] = Json::array({c.length}); });
        const auto& markers = scene.Bar()->GetComponent<WorldsProgressBar>()->SlidersList();
        ASSERT_EQ(int(markers.size()), c.length);
        EXPECT_FLOAT_EQ(markers[0]->GetComponent<engine::ui::RectTransform>()->sizeDelta.x, c.width);
        // Evenly spaced about the bar's centre.
        const float first = markers.front()->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
        const float last = markers.back()->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
        // Equal distances on opposite sides put the middle of the row at zero. Only the two end
        // markers are compared.
        EXPECT_NEAR(first, -last, 1e-4f);
    }
}

// In all three cases the bar must be gone after the scene's two frames. The missing counter alone
// counts as an error, and the other two are ordinary settings that must stay quiet in the log.
TEST(WorldsProgressBar, RemovesItselfWhenItHasNothingToShow) {
    const struct {
        const char* why;
        std::function<void()> before;
        std::function<void(Json&)> edit;
        bool withCounter;
    } cases[] = {
        {"randomized levels", [] { Preferences::SetInt("randomize_levels", 1); }, {}, true},
        {"bar off for the sprint", [] {}, [](Json& c) { c["showBar"] = Json::array({false}); }, true},
        {"no sprint counter", [] {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        tests::LogCapture log;
        SprintScene scene(3, [&](Json& counter) {
            // The preference is set from inside the edit callback because only then is the scene's
            // harness up and the layout not yet built.
            c.before();
            if (c.edit) c.edit(counter);
        }, c.withCounter);
        EXPECT_EQ(scene.Bar(), nullptr);
        // One comparison covers both directions: with a counter the log must hold no bar error,
        // and without one it must hold it.
        EXPECT_EQ(c.withCounter, !log.Contains(engine::LogLevel::Error, "WorldsProgressBar"));
    }
}

}  // namespace
