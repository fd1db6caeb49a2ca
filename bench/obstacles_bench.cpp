// Per-frame cost of the heaviest obstacle level, headless: cauldron enemies going to ragdolls, a bridge
// crumbling, a big crystal bursting into little diamonds and presses stamping, all at once. Median and
// 99th percentile of the frames after the burst against the 16.7 ms budget of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/content/CameraRig.h"
#include "game/content/HeroRig.h"
#include "game/content/ObstacleTemplates.h"
#include "game/content/SandboxScene.h"
#include "game/hero/Control.h"
#include "game/obstacles/Diamond.h"
#include "game/obstacles/EnemyKill.h"
#include "game/obstacles/ObstacleAnimationEvents.h"
#include "game/testing/GameHarness.h"

namespace {

constexpr int kMeasuredFrames = 300;
// The heavy ones, twice over: ragdolls, crumbling, the burst, the cannon and the presses.
const std::vector<std::string> kHeavy = {"AV", "CR", "BC", "CA", "PR", "AV", "CR", "BC", "CA", "PL"};

game::testing::Game HeavyLevel() {
    return game::testing::Game::WithScene([](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        game::obstacles::RegisterObstacleAnimationEvents();
        game::content::LevelServices();
        game::content::GroundBlock("Ground", "Ground", -20, 400, 0);
        float x = 10;
        for (const std::string& id : kHeavy) {
            for (const auto& t : game::content::InteractiveObstacleTemplates()) {
                if (t.info.id != id) continue;
                engine::SceneObject& block = engine::CreateObject(t.info.name);
                block.SetPosition({x, 0, 0});
                t.build(block);
                x += t.info.length;
            }
        }
        const auto rig = game::content::BuildHeroRig({0, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
    });
}

// Sets off everything at once: the enemies die, the crystals burst, the hero lands on a bridge.
void SetOff(game::testing::Game& game) {
    for (auto* enemy : game.World().FindObjectsOfType<game::obstacles::EnemyKill>()) enemy->Kill();
    for (auto* diamond : game.World().FindObjectsOfType<game::obstacles::Diamond>()) {
        if (diamond->Object().Name() == "BigCrystal") diamond->PickUp();
    }
    // The hero drops onto the first bridge, which crumbles under it.
    for (engine::SceneObject* object : engine::FindAllWithTag("Untagged")) {
        if (object->Name() != "Deck") continue;
        engine::SceneObject& hero = game::level::Control::Instance->Object();
        hero.SetParent(nullptr);
        hero.SetPosition(object->Position() + engine::Vec3{0, 3, 0});
        break;
    }
}

void BM_FrameOfTheHeaviestObstacleLevel(benchmark::State& state) {
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto game = HeavyLevel();
        game.Step(60);
        SetOff(game);
        double measured = 0;
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.Step(1);
            const auto end = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            measured += std::chrono::duration<double>(end - start).count();
        }
        state.SetIterationTime(measured);
    }
    const auto [median, p99] = bench::ReportFrameTimes(state, frameMs);
    std::printf("heaviest obstacle level: %d frames after the burst, median %.2f ms, p99 %.2f ms (%.0f%% of the 16.7 ms frame)\n",
                kMeasuredFrames, median, p99, 100 * p99 / bench::kFrameBudgetMs);
}

BENCHMARK(BM_FrameOfTheHeaviestObstacleLevel)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
