// Frame-loop overhead: idle components should cost next to nothing; updating ones one virtual call each.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

// Measures world frames over 10,000 objects with one component each, and the copying and
// destroying of an object tree. Both frame benchmarks run the same template, so their difference
// comes from the component type alone: one overrides nothing, the other counts its updates.
struct Idle : engine::Behaviour {};

struct Ticking : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

template <typename C>
void FrameWith10kComponents(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::World world;
    for (int i = 0; i < 10000; ++i) engine::CreateObject("o").AddComponent<C>();
    world.AdvanceFrame(1.0f / 60.0f);  // starts
    world.AdvanceFrame(1.0f / 60.0f);  // idle ones leave the update list
    for (auto _ : state) world.AdvanceFrame(1.0f / 60.0f);
    state.counters["components"] = 10000;
}

void BM_Frame_10kIdleComponents(benchmark::State& state) { FrameWith10kComponents<Idle>(state); }
void BM_Frame_10kUpdatingComponents(benchmark::State& state) { FrameWith10kComponents<Ticking>(state); }
BENCHMARK(BM_Frame_10kIdleComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_10kUpdatingComponents)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTreeOf100(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::World world;
    auto& original = engine::CreateObject("Block");
    // With the root, each copy makes 101 objects and 100 components.
    for (int i = 0; i < 100; ++i) original.CreateChild("Cube").AddComponent<Idle>();
    for (auto _ : state) {
        auto& copy = engine::Instantiate(original);
        engine::DestroyImmediate(copy);
        // This frame is inside the timed loop, so its cost counts towards each copy; a delta of 0
        // lets no game time pass.
        world.AdvanceFrame(0);
    }
}
BENCHMARK(BM_InstantiateTreeOf100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
