#pragma once
// A headless level for obstacle tests: the level's services (sound player tagged "SoundController",
// notes, level controller, missions), optionally the hero on a long flat road, and whatever the test
// builds on top.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/CameraRig.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/level/GameManager.h"
#include "game/obstacles/InteractiveObstacleSound.h"
#include "game/testing/GameHarness.h"
#include "game/testing/RecordingMissions.h"

namespace tests {

struct ObstacleSceneOptions {
    bool hero = false;
    float heroX = 0;
};

inline game::testing::Game ObstacleGame(std::function<void()> build, ObstacleSceneOptions options = {}) {
    return game::testing::Game::WithScene([build = std::move(build), options](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        engine::Physics::SetGravity({0, -80, 0});  // a level's gravity, as the hero control sets it
        game::content::LevelServices();
        if (options.hero) {
            game::content::GroundBlock("Road", "Ground", -30, 200, 0);
            const game::content::HeroRig rig = game::content::BuildHeroRig({options.heroX, 0, 0});
            game::content::BuildCameraRig(*rig.hero);
        }
        if (build) build();
    });
}

inline game::obstacles::InteractiveObstacleSound& ObstacleSound() { return *game::obstacles::FindObstacleSound(); }

// A static box; a trigger when asked.
inline engine::SceneObject& BoxAt(const char* name, engine::Vec3 position, engine::Vec3 size, bool trigger = false,
                                  engine::SceneObject* parent = nullptr) {
    engine::SceneObject& box = engine::CreateObject(name, parent);
    box.SetPosition(position);
    box.AddComponent<engine::BoxCollider>(size).SetTrigger(trigger);
    return box;
}

// A kinematic "Player" box that stands in for a touching blade or hero part.
inline engine::SceneObject& Toucher(engine::Vec3 position, const char* tag = "Player") {
    engine::SceneObject& toucher = BoxAt("Toucher", position, {0.5f, 0.5f, 0.5f});
    toucher.SetTag(tag);
    toucher.AddComponent<engine::RigidBody>().SetKinematic(true);
    return toucher;
}

// An animator whose controller knows the given triggers and integers (one empty state).
inline engine::Animator& AnimatorWith(engine::SceneObject& object, std::vector<const char*> triggers,
                                      std::vector<const char*> ints = {}) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* t : triggers) controller->AddTrigger(t);
    for (const char* i : ints) controller->AddInt(i);
    controller->AddState("Idle", nullptr);
    return object.AddComponent<engine::Animator>(controller);
}

// Counts the level controller's fails from now on.
inline std::shared_ptr<int> CountFails(game::testing::Game& game) {
    auto count = std::make_shared<int>(0);
    game.Find<game::level::GameManager>()->failed.AddListener([count] { ++*count; });
    return count;
}

}  // namespace tests
