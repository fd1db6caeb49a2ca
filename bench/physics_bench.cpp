// 500 boxes settling on a plane with contacts reported: the engine's physics step against raw
// Bullet stepping the same bodies, measured in the same run.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

// BoxPosition puts 100 boxes in a layer, so 500 boxes make five full layers.
constexpr int kBoxes = 500;
constexpr int kSteps = 150;
// 150 steps of 0.02 s simulate 3 s, which takes in both the fall and the time at rest.
constexpr float kDt = 0.02f;

// Both scenes place their boxes with this, so they start from the same poses. Box 234 gets x = 4,
// z = 3 and y = 2, which gives the position (-1, 3.0, -2.5). The lowest layer starts 0.1 above the
// ground and the layers are 0.2 apart, so the boxes have to fall before they touch.
btVector3 BoxPosition(int i) {
    const int x = i % 10, z = (i / 10) % 10, y = i / 100;
    return {static_cast<float>(x) * 1.5f - 7, 0.5f + static_cast<float>(y) * 1.2f + 0.1f, static_cast<float>(z) * 1.5f - 7};
}

// Every box carries its own counter, and all of them add to the one total in the scene through
// this pointer. That total therefore has to outlive the components.
struct ContactCounter : engine::Behaviour {
    long* contacts;
    explicit ContactCounter(long* c) : contacts(c) {}
    void OnCollisionStay(const engine::Collision& c) override { *contacts += c.ContactCount(); }
    void OnCollisionEnter(const engine::Collision& c) override { *contacts += c.ContactCount(); }
};

// The engine side: a world with the physics subsystem and 500 box objects.
struct EngineScene {
    // Declared before the world, so it is destroyed after it and the counters never point at a
    // dead total.
    long contacts = 0;
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem(std::make_unique<engine::PhysicsWorld>());

    EngineScene() {
        auto& ground = engine::CreateObject("Ground");
        ground.SetPosition({0, -0.5f, 0});
        // A 1 high box centred at y = -0.5 has its top at y = 0, the height BoxPosition measures
        // from.
        ground.AddComponent<engine::BoxCollider>(engine::Vec3{100, 1, 100});
        for (int i = 0; i < kBoxes; ++i) {
            auto& o = engine::CreateObject("Box");
            const btVector3 p = BoxPosition(i);
            o.SetPosition({p.x(), p.y(), p.z()});
            o.AddComponent<engine::BoxCollider>();
            auto& rb = o.AddComponent<engine::RigidBody>();
            // The raw bodies keep Bullet's default angular damping of zero, so the engine's must
            // be zero too for the two sides to do the same work.
            rb.SetAngularDrag(0);
            o.AddComponent<ContactCounter>(&contacts);
        }
        physics.SyncTransforms();
    }
    // Calls the physics subsystem directly instead of advancing a whole frame, so the timing holds
    // the physics step alone.
    void Step() { physics.OnFixedStep(kDt); }
};

// The raw side: the same Bullet pipeline and bodies, contacts read from the manifolds.
struct RawScene {
    long contacts = 0;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four objects above and owns none of them. They must stay
    // declared before it, so that they are destroyed after it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents: 50, 0.5, 50 here is the same ground as 100, 1, 100 on the engine
    // side.
    btBoxShape groundShape{btVector3(50, 0.5f, 50)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    RawScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        ground.setCollisionShape(&groundShape);
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        ground.setFriction(0.6f);
        world.addCollisionObject(&ground);
        btVector3 inertia;
        boxShape.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kBoxes; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
            // With no motion state the body takes its first pose from this field, so it has to be
            // set before the body is constructed.
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), BoxPosition(i));
            auto body = std::make_unique<btRigidBody>(info);
            body->setFriction(0.6f);
            body->setSleepingThresholds(0.1f, 0.1f);
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
    }
    // The bodies and the ground are declared after the world and so die before it. They are taken
    // out here, while both ends still exist.
    ~RawScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }
    void Step() {
        // With zero substeps Bullet makes exactly one step of kDt. Otherwise it would cut the time
        // into its default 1/60 s steps, and 0.02 s would not match one engine step.
        world.stepSimulation(kDt, 0);
        const int n = dispatcher.getNumManifolds();
        for (int m = 0; m < n; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                // A manifold can keep points whose surfaces are slightly apart. The distance is
                // negative when they overlap, so this counts overlaps and gaps up to 0.01.
                if (manifold->getContactPoint(i).getDistance() <= 0.01f) ++contacts;
            }
        }
    }
};

// This thread's CPU time: other load on the machine does not count against either side.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Builds the scene before the first clock reading and destroys it after the second, so neither is
// timed. Scene needs a Step() and a contacts total, and the result overwrites the caller's count.
template <typename Scene>
double SecondsForSteps(long* contacts) {
    Scene scene;
    const double start = ThreadSeconds();
    for (int i = 0; i < kSteps; ++i) scene.Step();
    const double end = ThreadSeconds();
    *contacts = scene.contacts;
    return end - start;
}

void BM_EngineStep(benchmark::State& state) {
    for (auto _ : state) {
        long contacts = 0;
        state.SetIterationTime(SecondsForSteps<EngineScene>(&contacts));
        benchmark::DoNotOptimize(contacts);
    }
}
// One iteration is a fresh scene run for all 150 steps, so the reported time is for the whole run
// and not for one step.
BENCHMARK(BM_EngineStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RawBulletStep(benchmark::State& state) {
    for (auto _ : state) {
        long contacts = 0;
        state.SetIterationTime(SecondsForSteps<RawScene>(&contacts));
        benchmark::DoNotOptimize(contacts);
    }
}
BENCHMARK(BM_RawBulletStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The best round of each side: the machine's other load only ever adds time.
double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Interleaved rounds, so both sides see the same machine state.
    std::vector<double> ours, raw;
    // Each round overwrites these, so the line printed below shows the contacts of the last round.
    long ourContacts = 0, rawContacts = 0;
    for (int round = 0; round < 9; ++round) {
        ours.push_back(SecondsForSteps<EngineScene>(&ourContacts));
        raw.push_back(SecondsForSteps<RawScene>(&rawContacts));
    }
    // With best times of 12 ms and 10 ms the ratio is 1.200, which means the engine takes 20%
    // longer than raw Bullet.
    const double ratio = Best(ours) / Best(raw);
    std::printf("%d boxes, %d steps, best of %zu rounds: engine %.2f ms, raw Bullet %.2f ms (contacts reported %ld, in manifolds %ld)\n",
                kBoxes, kSteps, ours.size(), Best(ours) * 1e3, Best(raw) * 1e3, ourContacts, rawContacts);
    std::printf("engine/raw step time ratio: %.3f (goal <= 1.25)\n", ratio);
    return 0;
}
