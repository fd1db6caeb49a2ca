/*
 * Runs cages, spawn points and hostages in a headless level and checks a rescue from spawning to
 * celebration. A test builds its scene, steps a frame and then raises InitializeCompleted by hand
 * with a hostage template, upon which the spawn points create their hostages. The cage's animation
 * events drive the rest: the start event releases the hostage and the finish event leaves it
 * celebrating. Results are read from the hostages, the mission record and the note panel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "game/level/WorldChose.h"
#include "game/obstacles/CageAnimationEventMono.h"
#include "game/obstacles/HostageCreator.h"
#include "game/obstacles/HostageMono.h"
#include "game/ui/ScreenNote.h"
#include "tests/game/obstacles/ObstacleScene.h"
#include "tests/support/LogCapture.h"

namespace {

using game::obstacles::HostageMono;
using game::testing::RecordingMissions;

engine::Template HostageTemplate() {
    return {"Hostage", [](engine::SceneObject& root) {
                tests::AnimatorWith(root, {}, {"Release"});
                // Kept from playing on its own, so that a playing system later shows that the
                // celebration started it.
                engine::CreateObject("Confetti", &root).AddComponent<engine::ParticleSystem>().playOnAwake = false;
                root.AddComponent<HostageMono>();
            }};
}

// Cages with a spawn point each, and one spawn point outside any cage.
void Cages(int count) {
    // The level services create this object before the build callback runs, so it can be looked up
    // here.
    engine::SceneObject* manager = engine::Find("GameManager");
    manager->AddComponent<game::level::WorldChose>();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& cage = engine::CreateObject("Cage" + std::to_string(i));
        cage.SetPosition({static_cast<float>(i) * 10, 0, 0});
        cage.AddComponent<game::obstacles::CageAnimationEventMono>();
        // The spawn point is a child of the cage, so a hostage created under it has that cage
        // among its parents and can be released by it.
        engine::CreateObject("Spawn", &cage).AddComponent<game::obstacles::HostageCreator>();
    }
}

game::level::WorldChose& World(game::testing::Game& game) { return *game.Find("GameManager")->GetComponent<game::level::WorldChose>(); }

TEST(HostageCreator, EverySpawnPointGetsTheWorldsHostageFacingBackWithASmallTurn) {
    auto game = tests::ObstacleGame([] { Cages(3); });
    game.Step(1);
    // The frame stepped before this lets the spawn points wake, so they are there to hear the
    // event.
    World(game).InitializeCompleted.Invoke(HostageTemplate());
    game.Step(1);
    const auto hostages = game.World().FindObjectsOfType<HostageMono>();
    ASSERT_EQ(hostages.size(), 3u);
    for (HostageMono* hostage : hostages) {
        const engine::SceneObject& spawned = hostage->Object();
        EXPECT_EQ(spawned.Parent()->Name(), "Spawn");
        EXPECT_EQ(spawned.LocalPosition(), engine::Vec3{});
        const float yaw = spawned.EulerAngles().y;
        // The bounds are a half turn plus 0 to 20 degrees, with a hundredth of a degree allowed
        // for rounding.
        EXPECT_GE(yaw, 180.0f - 0.01f) << "a half turn...";
        EXPECT_LE(yaw, 200.0f + 0.01f) << "...and up to 20 degrees more";
        const engine::Quat q = spawned.Rotation();
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f) << "a proper rotation";
    }
    auto* creator = game.World().FindObjectOfType<game::obstacles::HostageCreator>();
    const engine::Quat half = creator->Rotation();
    // A half turn about the vertical axis has a quaternion y of sin(90 degrees) = 1. The sign is
    // dropped because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(half.y), 1.0f, 1e-6f);
}

TEST(Hostage, TheCagesEventsReleaseEachHostageOnceAndThenItCelebrates) {
    auto game = tests::ObstacleGame([] { Cages(2); });
    game.Step(1);
    World(game).InitializeCompleted.Invoke(HostageTemplate());
    game.Step(2);
    auto* notes = game.Find("Panel_Notes")->GetComponent<game::ui::ScreenNote>();
    for (int i = 0; i < 2; ++i) {
        auto* cage = game.Find("Cage" + std::to_string(i))->GetComponent<game::obstacles::CageAnimationEventMono>();
        ASSERT_TRUE(cage->HasHostage());
        cage->StartAnimation();
        cage->StartAnimation();  // an event played twice releases once
        // The mission count and the notes run on across the cages, so after cage i both stand at i
        // + 1, although each start event was played twice.
        EXPECT_EQ(game.Missions().Reported(RecordingMissions::MissionType::ReleaseHostages), i + 1);
        EXPECT_EQ(notes->RescuedNotes(), i + 1);
        cage->FinishAnimation();
    }
    for (HostageMono* hostage : game.World().FindObjectsOfType<HostageMono>()) {
        EXPECT_TRUE(hostage->Released());
        EXPECT_TRUE(hostage->Celebrating());
        EXPECT_TRUE(hostage->GetComponentInChildren<engine::ParticleSystem>()->IsPlaying());
    }
    // A new dance every second, of the two there are.
    auto* animator = game.World().FindObjectOfType<HostageMono>()->GetComponent<engine::Animator>();
    // Sixty frames make a second, so twenty seconds sample twenty dances. The set must hold both
    // values and no third one.
    std::set<int> dances;
    for (int s = 0; s < 20; ++s) {
        game.Step(60);
        dances.insert(animator->GetInteger("Release"));
    }
    EXPECT_EQ(dances, (std::set<int>{0, 1}));
}

// A hostage with no cage among its parents must report the problem in the log and leave the
// release count at zero.
TEST(Hostage, AHostageOutsideAnyCageSaysItCannotBeReleased) {
    // Declared before the game so that it already listens while the scene is built and stepped.
    tests::LogCapture log;
    auto game = tests::ObstacleGame([] {
        engine::Find("GameManager")->AddComponent<game::level::WorldChose>();
        engine::CreateObject("LooseSpawn").AddComponent<game::obstacles::HostageCreator>();
    });
    game.Step(1);
    World(game).InitializeCompleted.Invoke(HostageTemplate());
    game.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no cage above it"));
    EXPECT_EQ(game.Missions().Reported(RecordingMissions::MissionType::ReleaseHostages), 0);
}

}  // namespace
