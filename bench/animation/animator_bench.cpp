// Animators per frame: 1,000 objects each moving and turning a child, with a trigger-driven transition,
// against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/animation/Animator.h"

namespace {

// Times whole world frames while 1,000 rigs, all sharing one controller and one clip, animate a
// child called Arm. Both states play that clip, and a trigger set at intervals sends the rigs into
// Shake, which leads back to Swing by exit time.
void BM_Frame_1000Animators(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::World world;
    auto swing = std::make_shared<engine::AnimationClip>("swing", true);
    swing->Position("Arm", {{0, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1, {0, 0, 0}}})
        .Rotation("Arm", {{0, {0, 0, 0}}, {1, {0, 0, 360}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("Drag");
    controller->AddState("Swing", swing).AddState("Shake", swing);
    controller->AddTransition(engine::AnimatorTransition::When("", "Shake", {engine::AnimatorCondition::If("Drag")}));
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Shake", "Swing"));
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        auto& o = engine::CreateObject("Rig");
        o.CreateChild("Arm");
        animators.push_back(&o.AddComponent<engine::Animator>(controller));
    }
    // Runs before the clock starts, so the first frame of the new components stays out of the
    // result.
    world.AdvanceFrame(1.0f / 60.0f);
    int frame = 0;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Triggers are set before measured frames 30, 60, 90 and so on, every half second of game
        // time; setting them is timed too.
        if (++frame % 30 == 0) {
            for (auto* a : animators) a->SetTrigger("Drag");
        }
        world.AdvanceFrame(1.0f / 60.0f);
    }
    constexpr double kFrameBudget = 1.0 / 60.0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const auto iterations = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    // A mean frame of 2 ms gives 0.002 / (1/60) = 0.12.
    state.counters["of_frame_budget"] = seconds / iterations / kFrameBudget;
}
BENCHMARK(BM_Frame_1000Animators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
