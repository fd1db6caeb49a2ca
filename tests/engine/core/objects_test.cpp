/*
 * Exercises scene objects through their life: creation, lookup, cloning, placement in a parent's
 * space, and destruction at once, at the end of a frame or after a delay. Ref handles are the
 * thread through the destruction and cloning tests: they turn false when their target dies, throw
 * when used after that, and are re-pointed when the tree they belong to is copied. Deferred
 * effects show up after the fixture advances its world by a frame. The last tests cover events,
 * subscriptions and random numbers, which need no frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

namespace {

using engine::Quat;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

struct ObjectsTest : ::testing::Test {
    engine::World world;
    void Frame() { world.AdvanceFrame(1.0f / 60.0f); }
};

// Compares axis by axis with an absolute tolerance, so one call can report up to three failures.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct Marker : engine::Behaviour {
    int value = 0;
};

// Holds the kinds of reference a clone must handle: to a child object, to a component on it, to an
// object outside the tree, and inside a vector.
struct Linker : engine::Behaviour {
    Ref<SceneObject> child;
    Ref<Marker> marker;
    Ref<SceneObject> outside;
    std::vector<Ref<Marker>> markers;
};

TEST_F(ObjectsTest, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrame) {
    auto& o = engine::CreateObject("Doomed");
    Ref<SceneObject> handle(o);
    Ref<Marker> marker(o.AddComponent<Marker>());
    engine::Destroy(o);
    EXPECT_TRUE(handle) << "still there during the frame";
    EXPECT_EQ(engine::Find("Doomed"), &o);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(marker);
    EXPECT_EQ(engine::Find("Doomed"), nullptr);
    // Access through a dead handle is checked and throws, so the write does not reach the
    // destroyed component.
    EXPECT_THROW(marker->value = 1, engine::NullReferenceError);
}

TEST_F(ObjectsTest, DelayedDestroyWaitsItsScaledSeconds) {
    auto& o = engine::CreateObject("Later");
    Ref<SceneObject> handle(o);
    engine::Destroy(o, 0.5f);
    // 29 frames make 0.483 s, short of the delay. Two more make 0.517 s, past it, so the test does
    // not depend on rounding at exactly 0.5 s.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(handle);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_FALSE(handle);
}

TEST_F(ObjectsTest, ImmediateDestroyTakesChildrenAndComponentsAtOnce) {
    auto& parent = engine::CreateObject("P");
    auto& child = parent.CreateChild("C");
    Ref<SceneObject> childRef(child);
    Ref<Marker> markerRef(child.AddComponent<Marker>());
    // No frame follows: the handles must be dead as soon as this returns, including those to the
    // child and its component.
    engine::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(engine::Find("C"), nullptr);
}

TEST_F(ObjectsTest, CloneIsNamedAndRemapsReferencesIntoTheCopy) {
    auto& original = engine::CreateObject("Block");
    auto& child = original.CreateChild("Cube");
    auto& marker = child.AddComponent<Marker>();
    marker.value = 7;
    auto& elsewhere = engine::CreateObject("Elsewhere");
    auto& linker = original.AddComponent<Linker>();
    linker.child = child;
    linker.marker = marker;
    linker.outside = elsewhere;
    linker.markers = {Ref<Marker>(marker)};
    original.SetTag("Danger");
    original.SetLayer(8);

    SceneObject& copy = engine::Instantiate(original);
    EXPECT_EQ(copy.Name(), "Block(Clone)");
    ASSERT_EQ(copy.ChildCount(), 1);
    EXPECT_EQ(copy.Child(0).Name(), "Cube") << "only the root gets the suffix";
    EXPECT_EQ(copy.Tag(), "Danger");
    EXPECT_EQ(copy.Layer(), 8);
    auto* copiedLinker = copy.GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    // References into the copied tree must lead to the matching object in the copy. Had the
    // pointers been copied as they are, the clone would still act on the original's child.
    EXPECT_EQ(copiedLinker->child.Get(), &copy.Child(0));
    EXPECT_EQ(copiedLinker->marker.Get(), copy.Child(0).GetComponent<Marker>());
    EXPECT_EQ(copiedLinker->markers.at(0).Get(), copy.Child(0).GetComponent<Marker>());
    EXPECT_EQ(copiedLinker->marker->value, 7);
    EXPECT_EQ(copiedLinker->outside.Get(), &elsewhere) << "references out of the copied tree stay";
    EXPECT_EQ(linker.marker.Get(), &marker) << "the original is untouched";
}

// An interface that is not the component's first base sits at an offset inside it: handles must keep it.
struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double filler = 0;
};
// The base order matters: with Behaviour and Padding in front, the Greeter part does not start
// where the component does.
struct Greeting final : engine::Behaviour, Padding, Greeter {
    int word = 0;
    int Greet() const override { return word; }
};
struct GreeterHolder : engine::Behaviour {
    Ref<Greeter> greeter;
};

TEST_F(ObjectsTest, InterfaceHandlesFindCloneAndDieWithTheirComponent) {
    auto& speaker = engine::CreateObject("Speaker");
    EXPECT_FALSE(speaker.GetInterface<Greeter>()) << "no component implements it yet";
    auto& greeting = speaker.AddComponent<Greeting>();
    greeting.word = 3;
    auto& holder = speaker.AddComponent<GreeterHolder>();
    holder.greeter = holder.GetInterface<Greeter>();
    ASSERT_TRUE(holder.greeter);
    // The cast shifts the pointer from the component to its Greeter part. A handle that kept the
    // component's own address would fail here.
    EXPECT_EQ(holder.greeter.Get(), static_cast<Greeter*>(&greeting));
    EXPECT_EQ(holder.greeter->Greet(), 3);

    SceneObject& copy = engine::Instantiate(speaker);
    auto* copiedGreeting = copy.GetComponent<Greeting>();
    auto* copiedHolder = copy.GetComponent<GreeterHolder>();
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_EQ(copiedHolder->greeter.Get(), static_cast<Greeter*>(copiedGreeting)) << "re-pointed into the copy";
    // Changing the copy alone tells the two handles apart: the copy's now answers 5 and the
    // original's still 3.
    copiedGreeting->word = 5;
    EXPECT_EQ(copiedHolder->greeter->Greet(), 5);
    EXPECT_EQ(holder.greeter->Greet(), 3);

    // Destroys one component and leaves its object and the holder in place, so the holder can
    // still be asked about its dead handle. The destroy is deferred, hence the frame.
    engine::Destroy(greeting);
    Frame();
    EXPECT_FALSE(holder.greeter);
    EXPECT_FALSE(speaker.GetInterface<Greeter>());
    EXPECT_THROW(holder.greeter->Greet(), engine::NullReferenceError);
}

TEST_F(ObjectsTest, TemplatesBuildAFreshTreeAwakenedTogether) {
    struct Waker : engine::Behaviour {
        bool sawChild = false;
        void Awake() override { sawChild = Object().FindChild("Part") != nullptr; }
    };
    engine::Template t{"Piece", [](SceneObject& root) {
                           // Waker is added before the child exists, so sawChild can be true only
                           // if Awake waits until the builder has finished the tree.
                           root.AddComponent<Waker>();
                           root.CreateChild("Part");
                       }};
    auto& a = engine::Instantiate(t, Vec3{1, 2, 3}, Quat::Identity());
    EXPECT_EQ(a.Name(), "Piece(Clone)");
    EXPECT_TRUE(a.GetComponent<Waker>()->sawChild);
    ExpectNear(a.Position(), {1, 2, 3});
}

TEST_F(ObjectsTest, LookupsSeeActiveObjectsUnlessAskedOtherwise) {
    auto& a = engine::CreateObject("Hero");
    a.SetTag("Player");
    auto& hidden = a.CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Marker>();
    EXPECT_EQ(engine::Find("Hero"), &a);
    EXPECT_EQ(engine::FindWithTag("Player"), &a);
    EXPECT_EQ(engine::Find("Hidden"), nullptr);
    EXPECT_EQ(engine::Find("Hidden", true), &hidden);
    // A slash in the name walks from parent to child.
    EXPECT_EQ(engine::Find("Hero/Hidden", true), &hidden);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Marker>(true), nullptr);
    // FindChild takes no flag and finds an inactive child, unlike the global Find above.
    EXPECT_EQ(a.FindChild("Hidden"), &hidden);
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(a.GetComponentInChildren<Marker>(true), nullptr);
    // The search upwards begins at the object itself, so it returns the component on hidden.
    EXPECT_EQ(hidden.GetComponentInParent<Marker>(), hidden.GetComponent<Marker>());
}

TEST_F(ObjectsTest, WorldTransformFollowsTheParent) {
    auto& parent = engine::CreateObject("P");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    auto& child = parent.CreateChild("C");
    // The offset is scaled first to (0, 0, 2), then turned to (2, 0, 0), then moved by the
    // parent's position to (12, 0, 0).
    child.SetLocalPosition({0, 0, 1});
    // +90 about y turns forward (+z) to the right (+x).
    ExpectNear(child.Position(), {12, 0, 0});
    // Passing true keeps the place in the world, so the parent's scale of 2 moves into the child's
    // own scale.
    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    // Passing false keeps the local numbers instead: (12, 0, 0) is now read in the parent's space,
    // so the child moves in the world.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {12, 0, 0});
    const auto version = child.TransformVersion();
    parent.SetPosition({0, 0, 0});
    EXPECT_GT(child.TransformVersion(), version) << "moving a parent counts as moving the child";
}

TEST_F(ObjectsTest, EulerAnglesReadBackInRange) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // Angles read back between 0 and 360: -30 becomes 330 and 370 becomes 10.
    const Case cases[] = {
        {{0, 0, -30}, {0, 0, 330}},   // a blade tilted 30 degrees towards +x
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 370, 0}, {0, 10, 0}},
    };
    auto& o = engine::CreateObject("O");
    for (const auto& c : cases) {
        o.SetEulerAngles(c.in);
        ExpectNear(o.EulerAngles(), c.out, 1e-2f);
    }
    // A positive z rotation turns +x towards +y.
    o.SetEulerAngles({0, 0, 90});
    ExpectNear(o.Right(), {0, 1, 0});
    o.SetEulerAngles({0, 0, -30});
    // Tilting up by -30 degrees about z gives x = sin 30 = 0.5, which clears the bound.
    EXPECT_GT(o.Up().x, 0.4f);
}

TEST_F(ObjectsTest, EventListenersRunInOrderAndCanBeRemoved) {
    engine::Event<int> event;
    std::vector<int> seen;
    event.AddListener([&](int v) { seen.push_back(v); });
    const auto second = event.AddListener([&](int v) { seen.push_back(v * 10); });
    event.Invoke(1);
    event.RemoveListener(second);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    event.RemoveAllListeners();
    // Invoking an event without listeners is allowed and does nothing.
    event.Invoke(3);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ObjectsTest, SubscriptionsRemoveTheirListenerWhenTheyGo) {
    engine::Event<int> event;
    std::vector<int> seen;
    {
        engine::Subscription scoped = event.Subscribe([&](int v) { seen.push_back(v); });
        event.Invoke(1);
        EXPECT_EQ(event.ListenerCount(), 1u);
    }
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1})) << "gone with its scope";
    EXPECT_EQ(event.ListenerCount(), 0u);

    engine::Subscription moved = event.Subscribe([&](int v) { seen.push_back(v * 10); });
    // The move hands over the duty to remove the listener. Resetting the old handle must leave it
    // in place, so the next event still adds 3 * 10 = 30.
    engine::Subscription kept = std::move(moved);
    moved.Reset();  // the moved-from handle owns nothing
    event.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));

    // Copied while the times-ten listener is registered, so its count stays 1 when the original
    // event swaps that listener for another.
    const engine::Event<int> copy = event;
    kept = event.Subscribe([&](int v) { seen.push_back(v * 100); });  // replacing drops the old listener
    event.Invoke(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 30, 400}));
    EXPECT_EQ(copy.ListenerCount(), 1u) << "a copy keeps the listeners it was made with";

    auto doomed = std::make_unique<engine::Event<int>>();
    engine::Subscription outliving = doomed->Subscribe([](int) {});
    doomed.reset();
    outliving.Reset();  // the event is gone first: nothing to remove, nothing touched
}

TEST_F(ObjectsTest, AListenerMayDropItsOwnSubscriptionWhileTheEventRuns) {
    engine::Event<> event;
    int calls = 0;
    // Declared before the subscription is made because the listener captures it by reference and
    // resets it.
    engine::Subscription self;
    self = event.Subscribe([&] {
        ++calls;
        // Removes the listener while it is being called; nothing captured is used after this. The
        // second Invoke then finds no listener, so the count stays at 1.
        self.Reset();
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(ObjectsTest, RandomRangesAndSeeds) {
    engine::Random::InitState(42);
    const int first = engine::Random::Range(0, 1000);
    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::Range(0, 1000), first);
    bool sawTop = false;
    // With 2000 draws from three values, missing the 2 is practically impossible, and the seed set
    // above makes the sequence repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer ranges exclude the top";
        sawTop |= v == 2;
        const float f = engine::Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawTop);
    // An empty range returns its bound rather than failing.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

}  // namespace
