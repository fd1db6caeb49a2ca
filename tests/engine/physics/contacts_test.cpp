/*
 * Checks which contact callbacks are sent, to whom and in which step. Listeners write each
 * callback as text into a log shared by the test, which is then compared with the exact entries
 * expected or counted. A pair that begins to touch gives Enter in that step, Stay in later steps
 * and Exit once it parts, but a collider that is disabled leaves without an Exit. Tests clear the
 * log before the steps they care about, since earlier entries would be counted too.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::Vec3;

// Writes every contact callback it gets as "<Callback> <other object>".
struct Listener : engine::Behaviour {
    // Not owned: the listener only writes through the pointer, so the log has to outlive every
    // step that can call back.
    std::vector<std::string>* log = nullptr;
    // Optional. When set, it receives the number of contact points of each CollisionStay, in step
    // with the log entries.
    std::vector<int>* contactCounts = nullptr;
    // Put in front of each entry, so several listeners can share one log and still be told apart.
    std::string prefix;
    Listener(std::vector<std::string>* l, std::string p = "") : log(l), prefix(std::move(p)) {}

    void Put(const char* what, const std::string& other) { log->push_back(prefix + what + " " + other); }
    void OnTriggerEnter(engine::Collider& o) override { Put("TriggerEnter", o.Object().Name()); }
    void OnTriggerStay(engine::Collider& o) override { Put("TriggerStay", o.Object().Name()); }
    void OnTriggerExit(engine::Collider& o) override { Put("TriggerExit", o.Object().Name()); }
    void OnCollisionEnter(const engine::Collision& c) override { Put("CollisionEnter", c.object->Name()); }
    void OnCollisionStay(const engine::Collision& c) override {
        Put("CollisionStay", c.object->Name());
        if (contactCounts) contactCounts->push_back(c.ContactCount());
    }
    void OnCollisionExit(const engine::Collision& c) override { Put("CollisionExit", c.object->Name()); }
};

// Counts whole entries only, so an entry with a prefix such as "ground CollisionEnter Crate" does
// not count towards the one without it.
int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry ? 1 : 0;
    return n;
}

struct Contacts : PhysicsScene {
    std::vector<std::string> log;

    // A trigger with no rigid body, and so static: it takes a body on the other side to get events
    // from it.
    engine::BoxCollider& Zone(Vec3 position, Vec3 size = {4, 4, 4}) {
        auto& o = Box("Zone", position, size);
        auto& c = *o.GetComponent<engine::BoxCollider>();
        c.SetTrigger(true);
        return c;
    }

    // A kinematic body we move by hand.
    engine::RigidBody& Mover(Vec3 position) {
        auto& o = Box("Mover", position);
        auto& rb = Body(o);
        rb.SetKinematic(true);
        // Listens without a prefix, so its entries start directly with the callback's name.
        o.AddComponent<Listener>(&log);
        return rb;
    }
};

TEST_F(Contacts, TriggerEnterStayExit) {
    Zone({0, 0, 0});
    auto& mover = Mover({10, 0, 0});
    Step();
    // The zone reaches from -2 to 2 and the mover starts at 9.5, so nothing overlaps yet.
    EXPECT_TRUE(log.empty());
    mover.Object().SetPosition({0, 0, 0});
    Step(3);
    // Three steps give one Enter and two Stays: the step that enters does not also report a Stay.
    EXPECT_EQ(log, (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone", "TriggerStay Zone"}));
    log.clear();
    mover.Object().SetPosition({10, 0, 0});
    // The second step shows that Exit comes once and nothing follows it.
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"TriggerExit Zone"}));
}

TEST_F(Contacts, NoTriggerEventsBetweenStaticColliders) {
    Zone({0, 0, 0});
    // Overlaps the zone completely, but neither object has a body, so the pair is not reported.
    auto& o = Box("Static", {0, 0, 0});
    o.AddComponent<Listener>(&log);
    Step(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(Contacts, DisabledAndReenabledWhileOverlappingEntersAgain) {
    auto& zone = Zone({0, 0, 0});
    Mover({0, 0, 0});
    Step(2);
    EXPECT_EQ(Count(log, "TriggerEnter Zone"), 1);
    log.clear();
    // Disabling forgets the pair at once. That is why enabling it again gives a new Enter,
    // although no Exit was ever logged.
    zone.SetEnabled(false);
    Step(3);
    EXPECT_TRUE(log.empty()) << "a disabled collider neither stays nor exits";
    zone.SetEnabled(true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"TriggerEnter Zone"}));
}

TEST_F(Contacts, DisablingAndReenablingBetweenTwoStepsAlsoEntersAgain) {
    auto& zone = Zone({0, 0, 0});
    Mover({0, 0, 0});
    Step(2);
    log.clear();
    zone.SetEnabled(false);
    // No step ever sees the collider disabled. Comparing overlaps from step to step would find no
    // change and report Stay, so the pair has to be dropped by the disabling itself.
    zone.SetEnabled(true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"TriggerEnter Zone"}));
}

TEST_F(Contacts, CollidersWithManyPairsLeaveAndReturnWithoutDisturbingTheOthers) {
    // Two kinematic movers share six zones (12 pairs: movers and zones alone make none). Zones with two
    // pairs each, then a mover with several, leave; each takes exactly its own pairs along.
    std::vector<engine::BoxCollider*> zones;
    for (int i = 0; i < 6; ++i) {
        // Unit zones spaced 0.5 apart cover x from -0.5 to 3. The movers, 4 wide and centred at
        // 1.25, cover -0.75 to 3.25, so each mover overlaps all six.
        auto& zone = Zone({static_cast<float>(i) * 0.5f, 0, 0}, {1, 1, 1});
        zone.Object().SetName("Zone" + std::to_string(i));
        zones.push_back(&zone);
    }
    engine::BoxCollider* movers[2] = {};
    for (const char* name : {"A", "B"}) {
        auto& o = Box(name, {1.25f, 0, 0}, {4, 1, 1});
        Body(o).SetKinematic(true);
        o.AddComponent<Listener>(&log, std::string(name) + " ");
        // Maps the name to its index: 'A' goes to 0 and 'B' to 1.
        movers[name[0] - 'A'] = o.GetComponent<engine::BoxCollider>();
    }
    // Reads the count from the broadphase's own pair cache, so a stale pair shows up even when it
    // no longer causes a callback.
    const auto pairs = [&] { return physics.State().world->getPairCache()->getNumOverlappingPairs(); };
    std::vector<int> present{0, 1, 2, 3, 4, 5};
    // Expects exactly one Stay for each zone still present and none for the others, so the log
    // must hold a single step. With in false, the mover itself has left and no zone may report to
    // it.
    const auto expectStays = [&](const std::string& who, bool in) {
        for (int i = 0; i < 6; ++i) {
            const bool there = in && std::find(present.begin(), present.end(), i) != present.end();
            EXPECT_EQ(Count(log, who + " TriggerStay Zone" + std::to_string(i)), there ? 1 : 0) << who << " zone " << i;
        }
    };
    Step(2);
    EXPECT_EQ(pairs(), 12);

    struct Move {
        int zone;      // a zone that leaves, or -1
        int mover;     // a mover that leaves (0 or 1), or -1
        int pairsLeft;
    };
    // Traced from 12 pairs: zone 3 takes two along (10), zone 0 two more (8), mover A its four
    // remaining zones (4), and zone 5 the one pair it still has with B (3).
    for (const Move m : {Move{3, -1, 10}, Move{0, -1, 8}, Move{-1, 0, 4}, Move{5, -1, 3}}) {
        if (m.zone >= 0) {
            zones[static_cast<std::size_t>(m.zone)]->SetEnabled(false);
            std::erase(present, m.zone);
        }
        if (m.mover >= 0) movers[m.mover]->SetEnabled(false);
        log.clear();
        Step();
        EXPECT_EQ(pairs(), m.pairsLeft) << "after zone " << m.zone << ", mover " << m.mover;
        expectStays("A", movers[0]->Enabled());
        expectStays("B", true);
        EXPECT_EQ(Count(log, "A TriggerExit Zone" + std::to_string(m.zone)), 0) << "a collider that leaves exits silently";
    }

    movers[0]->SetEnabled(true);
    log.clear();
    Step();
    // Zones 1, 2 and 4 are left, and two movers make 6 pairs. Mover A enters each of them anew,
    // while B, which never left, just goes on staying.
    EXPECT_EQ(pairs(), 6);
    for (const int zone : present) EXPECT_EQ(Count(log, "A TriggerEnter Zone" + std::to_string(zone)), 1);
    expectStays("B", true);
}

// Disables its own collider in the first callback it gets.
struct SelfDisabler : engine::Behaviour {
    // Shared by both components on the zone, so it totals the calls to either of them.
    int* calls;
    explicit SelfDisabler(int* c) : calls(c) {}
    void OnTriggerEnter(engine::Collider&) override {
        ++*calls;
        GetComponent<engine::BoxCollider>()->SetEnabled(false);
    }
    // Counted as well, so a callback in one of the later steps would also raise the total.
    void OnTriggerStay(engine::Collider&) override { ++*calls; }
};

TEST_F(Contacts, AColliderDisabledInItsOwnCallbackFiresNothingMore) {
    int calls = 0;
    auto& zone = Zone({0, 0, 0});
    zone.Object().AddComponent<SelfDisabler>(&calls);
    zone.Object().AddComponent<SelfDisabler>(&calls);  // would be called next
    Mover({0, 0, 0});
    Step(3);
    // The first component disables the collider that both belong to, so the second is skipped even
    // though the same event was already being delivered.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.empty()) << "the other side is not told either";
}

TEST_F(Contacts, TriggerCallbacksReachDisabledComponentsAndTheBodyObject) {
    Zone({0, 0, 0});
    auto& mover = Mover({0, 0, 0});
    auto& child = mover.Object().CreateChild("Blade");
    child.SetLocalPosition({0, 1, 0});
    auto& trigger = child.AddComponent<engine::SphereCollider>(0.5f);
    trigger.SetTrigger(true);
    auto& childListener = child.AddComponent<Listener>(&log, "child ");
    // Being disabled does not keep a component from hearing trigger callbacks, so its entry is
    // still expected below.
    childListener.SetEnabled(false);
    // Leaves the child's sphere as the only active collider of the body, so each entry must stem
    // from it.
    mover.Object().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Step();
    // The order matters: the object holding the collider hears first, then the object holding the
    // body.
    EXPECT_EQ(log, (std::vector<std::string>{"child TriggerEnter Zone", "TriggerEnter Zone"}));
}

TEST_F(Contacts, CollisionStayEveryStepWithContactPoints) {
    auto& ground = Ground();
    ground.AddComponent<Listener>(&log, "ground ");
    // The crate is 1 high and centred at 0.5, so it touches the ground from the very first step.
    auto& o = Box("Crate", {0, 0.5f, 0});
    Body(o);
    std::vector<int> counts;
    auto& listener = o.AddComponent<Listener>(&log);
    listener.contactCounts = &counts;

    // Looks at the contact from the crate's side: its own collider must come as thisCollider, the
    // ground's as the other, with the normal pointing at the crate.
    struct Check : engine::Behaviour {
        bool sawPoint = false;
        void OnCollisionStay(const engine::Collision& c) override {
            ASSERT_GT(c.ContactCount(), 0);
            const engine::ContactPoint& p = c.GetContact(0);
            EXPECT_EQ(p.thisCollider, GetComponent<engine::BoxCollider>());
            EXPECT_EQ(p.otherCollider, c.collider.Get());
            EXPECT_GT(p.normal.y, 0.9f) << "points from the ground towards the crate";
            EXPECT_NEAR(p.point.y, 0, 0.05);
            // Without this flag the test would pass even if the callback never ran and none of the
            // checks above were made.
            sawPoint = true;
        }
    };
    auto& check = o.AddComponent<Check>();
    Step(30);
    EXPECT_EQ(Count(log, "CollisionEnter Ground"), 1);
    EXPECT_EQ(Count(log, "ground CollisionEnter Crate"), 1);
    const int stays = Count(log, "CollisionStay Ground");
    // The first of the 30 steps reports Enter, the other 29 Stay. A resting body must go on
    // reporting and not fall silent once it has settled.
    EXPECT_EQ(stays, 29) << "every step after the first while resting";
    EXPECT_TRUE(check.sawPoint);
    for (int n : counts) EXPECT_GE(n, 3) << "a box resting flat touches at several points";
    log.clear();
    o.SetPosition({0, 10, 0});
    // Teleporting the crate away is enough to end the contact: one step later both sides hear a
    // single Exit.
    Step();
    EXPECT_EQ(Count(log, "CollisionExit Ground"), 1);
    EXPECT_EQ(Count(log, "ground CollisionExit Crate"), 1);
}

TEST_F(Contacts, ATriggerMadeSolidAtRunTimeStopsBodies) {
    auto& shelf = Zone({0, 0, 0}, {10, 1, 10});
    auto& crate = Box("Crate", {0, 3, 0});
    Body(crate);
    crate.AddComponent<Listener>(&log);
    Step(60);
    EXPECT_LT(crate.Position().y, -1) << "falls through a trigger";
    EXPECT_EQ(Count(log, "TriggerEnter Zone"), 1);
    crate.SetPosition({0, 3, 0});
    // Moving a body by code keeps its velocity, so the speed of the long fall has to be cleared or
    // the crate would hit the shelf with it.
    crate.GetComponent<engine::RigidBody>()->SetVelocity({});
    shelf.SetTrigger(false);
    Step(60);
    // The shelf's top is at 0.5 and the crate is half a unit from centre to base, so it rests at
    // 1.
    EXPECT_NEAR(crate.Position().y, 1, 0.05) << "rests on the solid shelf";
    EXPECT_GE(Count(log, "CollisionEnter Zone"), 1);
}

// Changes made in place, with no move to prompt the broadphase: the pairs they allow are found at once,
// the ones they end are left.
TEST_F(Contacts, TriggerFlagSizeAndLayerChangesTakeEffectAtOnceAndInPlace) {
    // Layer 9 ignores layer 0, which the zone and the mover start on. Moving the zone to 9
    // therefore ends their pair, and moving it back allows it again.
    engine::Physics::IgnoreLayerCollision(9, 0);
    auto& zone = Zone({0, 0, 0});
    Mover({0, 0, 0});
    Step(4);  // long enough for both to settle in the broadphase
    ASSERT_EQ(Count(log, "TriggerEnter Zone"), 1);

    struct Change {
        const char* what;
        std::function<void()> apply;
        // Exact and in order: a pair that ends gives Exit and then silence, a new one gives Enter
        // and then Stay.
        std::vector<std::string> heard;  // over the next two steps
    };
    const Change changes[] = {
        {"made solid", [&] { zone.SetTrigger(false); }, {"TriggerExit Zone"}},  // kinematic against static: nothing
        {"made a trigger again", [&] { zone.SetTrigger(true); }, {"TriggerEnter Zone", "TriggerStay Zone"}},
        {"shrunk away from the mover", [&] { zone.SetSize({0.2f, 0.2f, 0.2f}); zone.SetCenter({0, 3, 0}); }, {"TriggerExit Zone"}},
        {"grown over it again", [&] { zone.SetSize({4, 4, 4}); zone.SetCenter({}); }, {"TriggerEnter Zone", "TriggerStay Zone"}},
        {"moved to an ignored layer", [&] { zone.Object().SetLayer(9); }, {"TriggerExit Zone"}},
        {"back to the default layer", [&] { zone.Object().SetLayer(0); }, {"TriggerEnter Zone", "TriggerStay Zone"}},
    };
    for (const auto& change : changes) {
        // A small move first: the broadphase then holds the zone among moving objects, where it
        // looks for new pairs only when the bounds move again.
        zone.Object().SetPosition(zone.Object().Position() + Vec3{0.001f, 0, 0});
        // Takes up the small move before the log is cleared, so that any Stay it causes is not
        // compared with the change's own entries.
        Step(1);
        log.clear();
        change.apply();
        Step(2);
        EXPECT_EQ(log, change.heard) << change.what;
    }
}

TEST_F(Contacts, ABodyWithoutCollidersThatGetsOneCollides) {
    auto& crate = engine::CreateObject("Crate");
    crate.SetPosition({0, 3, 0});
    // Kinematic at first, so the body stays at its height during the steps in which it has no
    // shape.
    Body(crate).SetKinematic(true);
    Ground();
    Step(3);
    crate.AddComponent<engine::BoxCollider>(Vec3{1, 1, 1});
    // Only now may gravity take it; the collider added a moment earlier has to be part of the
    // simulation by then, or the crate would fall through the ground.
    crate.GetComponent<engine::RigidBody>()->SetKinematic(false);
    crate.AddComponent<Listener>(&log);
    Step(60);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05) << "rests on the ground";
    EXPECT_EQ(Count(log, "CollisionEnter Ground"), 1);
}

TEST_F(Contacts, BouncinessComesFromBothMaterials) {
    struct Case {
        float bounciness;
        bool bounces;
    };
    for (const Case c : {Case{0.0f, false}, Case{0.9f, true}}) {
        auto& ground = Ground();
        ground.GetComponent<engine::BoxCollider>()->SetMaterial({0.6f, c.bounciness});
        auto& ball = engine::CreateObject("Ball");
        ball.SetPosition({0, 3, 0});
        // The ball and the ground get the same material, so both sides agree on whether to bounce.
        ball.AddComponent<engine::SphereCollider>(0.5f).SetMaterial({0.6f, c.bounciness});
        auto& rb = Body(ball);
        float highestAfterImpact = 0;
        bool hit = false;
        for (int i = 0; i < 90; ++i) {
            Step();
            // Upward speed is the sign of an impact. Without this gate the starting height of 3
            // would be taken for the bounce, and a ball that never rebounds keeps the initial 0.
            if (rb.Velocity().y > 0.5f) hit = true;
            if (hit) highestAfterImpact = std::max(highestAfterImpact, ball.Position().y);
        }
        // The ball rests at 0.5, so this asks for a rise of over 1. It drops 2.5, and a rebound at
        // 0.81 of the impact speed would still rise about 0.66 * 2.5 = 1.6.
        EXPECT_EQ(highestAfterImpact > 1.5f, c.bounces) << c.bounciness;
        engine::DestroyImmediate(ball);
        engine::DestroyImmediate(ground);
    }
}

// Throws from its callback; the others on the object are still called.
struct Thrower : engine::Behaviour {
    void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, AnExceptionInOneCallbackDoesNotStopTheOthers) {
    auto& zone = Zone({0, 0, 0});
    // Added before the listener, so the exception comes first and the listener is heard only if
    // delivery carries on past it.
    zone.Object().AddComponent<Thrower>();
    zone.Object().AddComponent<Listener>(&log, "zone ");
    Mover({0, 0, 0});
    Step();
    EXPECT_EQ(Count(log, "zone TriggerEnter Mover"), 1);
    // The other side of the pair must be told as well, not just the remaining components of the
    // same object.
    EXPECT_EQ(Count(log, "TriggerEnter Zone"), 1);
}

TEST_F(Contacts, EachChildColliderOfABodyHasItsOwnPairs) {
    Ground();
    auto& root = engine::CreateObject("Raft");
    root.SetPosition({0, 0.5f, 0});
    Body(root);
    root.AddComponent<Listener>(&log, "raft ");
    for (const float x : {-2.0f, 2.0f}) {
        auto& part = root.CreateChild(x < 0 ? "Left" : "Right");
        // Unit boxes centred 2 to either side with their undersides at y = 0, so both touch the
        // ground from the start.
        part.SetLocalPosition({x, 0, 0});
        part.AddComponent<engine::BoxCollider>();
        part.AddComponent<Listener>(&log, part.Name() + " ");
    }
    Step(3);
    EXPECT_EQ(Count(log, "Left CollisionEnter Ground"), 1);
    EXPECT_EQ(Count(log, "Right CollisionEnter Ground"), 1);
    // One Enter per child collider, not one per body: the root has no collider itself and hears
    // what its children touch.
    EXPECT_EQ(Count(log, "raft CollisionEnter Ground"), 2) << "the body's object hears both";
    EXPECT_EQ(Count(log, "Left CollisionStay Ground"), 2);
}

TEST_F(Contacts, KinematicAgainstStaticReportsNoCollision) {
    Ground();
    // Centred at 0.4, the box reaches 0.1 into the ground. The overlap is real, but neither side
    // can be pushed, so nothing is reported.
    auto& mover = Mover({0, 0.4f, 0});
    (void)mover;
    Step(5);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace physics_test
