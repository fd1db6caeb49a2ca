/*
 * Drives a world by hand and checks the order in which a component's callbacks run, from Awake to
 * OnDestroy, and when they are left out. Recorder components append their id and the callback's
 * name to one list shared by the whole process, and most checks compare that list with an expected
 * sequence. The fixture empties the list before a test begins, and tests clear it again midway so
 * that a comparison covers just the calls made since. Objects are made through free functions that
 * take no world, yet the fixture's world is what advances them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::World;

// The list is a function-local static, so it outlives the fixtures: without the clear in SetUp,
// entries from one test would show up in the next.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

struct Recorder : engine::Behaviour {
    std::string id;
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}
    void Awake() override { Calls().push_back(id + ".Awake"); }
    void OnEnable() override { Calls().push_back(id + ".OnEnable"); }
    void Start() override { Calls().push_back(id + ".Start"); }
    void Update() override { Calls().push_back(id + ".Update"); }
    void FixedUpdate() override { Calls().push_back(id + ".FixedUpdate"); }
    void LateUpdate() override { Calls().push_back(id + ".LateUpdate"); }
    void OnDisable() override { Calls().push_back(id + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(id + ".OnDestroy"); }
};

struct LifecycleTest : ::testing::Test {
    void SetUp() override { Calls().clear(); }
    World world;
    void Frame() { world.AdvanceFrame(1.0f / 60.0f); }
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeTheFirstUpdate) {
    auto& o = engine::CreateObject("A");
    o.AddComponent<Recorder>("a");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Calls().clear();
    Frame();  // 1/60 s is less than one physics step: no FixedUpdate yet
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneBuildAwakensEveryObjectBeforeAnyStart) {
    engine::SceneManager::Register("lifecycle-scene", [](engine::Scene& scene) {
        auto& first = scene.CreateObject("First");
        first.AddComponent<Recorder>("first");
        // The first object's Awake can already see objects built after it.
        auto& second = scene.CreateObject("Second");
        second.AddComponent<Recorder>("second");
        // Checked while the builder is still running: the components are attached but no Awake has
        // fired. A scene build holds the callbacks back until the builder returns, whereas
        // AddComponent outside a build calls Awake at once.
        EXPECT_TRUE(Calls().empty());
    });
    world.Scenes().LoadSceneNow("lifecycle-scene");
    // Awake and OnEnable run as a pair for one object before the next object's turn, in creation
    // order.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
    Calls().clear();
    Frame();
    // An assertion that stops the test, because the indexing below would read past the end of a
    // shorter list.
    ASSERT_GE(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0], "first.Start");
    EXPECT_EQ(Calls()[1], "second.Start");
}

TEST_F(LifecycleTest, StartNeverRunsForAComponentDestroyedFirst) {
    auto& o = engine::CreateObject("A");
    auto& r = o.AddComponent<Recorder>("a");
    // Destroyed before any frame has run, while Start is still pending. OnDisable and OnDestroy
    // run at once, and the frame that follows must drop the pending Start.
    engine::DestroyImmediate(r);
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnlyWhenActivated) {
    auto& parent = engine::CreateObject("P");
    parent.SetActive(false);
    // The child is not switched off itself; it is inactive through its parent, and that is enough
    // to hold back Awake when the component is added.
    auto& child = parent.CreateChild("C");
    child.AddComponent<Recorder>("c");
    Frame();
    EXPECT_TRUE(Calls().empty());
    parent.SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Calls().clear();
    // No frame has run since activation, so Start is still pending here. The empty list after the
    // next frame shows that a pending Start waits while the object is inactive.
    parent.SetActive(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"c.OnDisable"}));
    Calls().clear();
    Frame();
    EXPECT_TRUE(Calls().empty()) << "an inactive object neither starts nor updates";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButEnablesAgain) {
    auto& o = engine::CreateObject("A");
    auto& r = o.AddComponent<Recorder>("a");
    // This frame uses up Start, so the zero count at the end shows that enabling again does not
    // repeat it.
    Frame();
    r.SetEnabled(false);
    Calls().clear();
    Frame();
    EXPECT_TRUE(Calls().empty());
    r.SetEnabled(true);
    Frame();
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front(), "a.OnEnable");
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "a.Update"), Calls().end());
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a.Start"), 0) << "Start runs once only";
}

TEST_F(LifecycleTest, FrameOrderPhysicsStepsThenUpdatesThenLateThenEndOfFrame) {
    struct Ordered : engine::Behaviour {
        void FixedUpdate() override { Calls().push_back("fixed"); }
        void Update() override {
            Calls().push_back("update");
            if (!started) {
                started = true;
                // Started once, on the first Update. The routine runs up to its co_await and is
                // resumed after LateUpdate in the same frame.
                StartRoutine(EndOfFrameRoutine());
            }
        }
        void LateUpdate() override { Calls().push_back("late"); }
        void OnDestroy() override { Calls().push_back("destroy"); }
        engine::Routine EndOfFrameRoutine() {
            co_await engine::EndOfFrame();
            Calls().push_back("endOfFrame");
            // A deferred destroy requested this late still takes effect in the same frame, so
            // destruction comes after the end-of-frame routines and "destroy" is the last entry.
            engine::Destroy(Object());
        }
        bool started = false;
    };
    engine::CreateObject("A").AddComponent<Ordered>();
    // 0.02 s is exactly one physics step, hence a single "fixed" entry.
    world.AdvanceFrame(0.02f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"fixed", "update", "late", "endOfFrame", "destroy"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowTheScaledClock) {
    int steps = 0;
    struct Counter : engine::Behaviour {
        // Null until the test sets it right after AddComponent, which is early enough because
        // adding a component runs no physics step.
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    engine::CreateObject("A").AddComponent<Counter>().steps = &steps;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(steps, 50);  // one second of 0.02 s steps
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    engine::Time::SetTimeScale(2);
    // At scale 2, 30 frames of 1/60 s make one scaled second, which is 50 more steps: 50 + 50 =
    // 100.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(steps, 100);
    // A long frame simulates at most a third of a second.
    engine::Time::SetTimeScale(1);
    world.AdvanceFrame(5.0f);
    // A third of a second holds 16.7 steps of 0.02 s, so at most 17 with time carried over: 100 +
    // 17 = 117. Without the cap, 5 s would add 250.
    EXPECT_LE(steps, 117);
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    tests::LogCapture log;
    auto& o = engine::CreateObject("Bad");
    o.AddComponent<Thrower>();
    // Added after the throwing component on the same object, so its Update shows that an exception
    // ends one callback and not the rest of the frame.
    o.AddComponent<Recorder>("after");
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bad"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Thrower"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Update: boom"));
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "after.Update"), Calls().end());
}

TEST_F(LifecycleTest, ApplicationEventsReachEnabledComponents) {
    struct Listener : engine::Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto& on = engine::CreateObject("On").AddComponent<Listener>();
    auto& off = engine::CreateObject("Off").AddComponent<Listener>();
    off.SetEnabled(false);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationFocus(false);
    world.SendApplicationQuit();
    EXPECT_EQ(on.seen, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    EXPECT_TRUE(off.seen.empty());
    // Sending the focus event also updates the state the world reports, besides notifying
    // components.
    EXPECT_FALSE(world.HasFocus());
}

}  // namespace
