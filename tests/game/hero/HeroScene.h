#pragma once
// Small levels for the hero's tests: flat ground, an optional start block, ceiling or obstacle.
#include <optional>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "game/content/CameraRig.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/testing/GameHarness.h"

namespace tests {

struct HeroSceneOptions {
    float startHeight = 0;                      // a raised start block under the hero when above 0
    float groundDepth = 30;                     // z depth of the ground below the start block
    std::optional<float> ceilingAbove;          // a box this high above the hero's feet
    const char* obstacleTag = nullptr;          // a tall box in the blade's way, so tagged
};

inline HeroSceneOptions Raised(float startHeight) {
    HeroSceneOptions options;
    options.startHeight = startHeight;
    return options;
}

inline game::testing::Game HeroGame(HeroSceneOptions options = {}) {
    return game::testing::Game::WithScene([options](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        game::content::LevelServices();
        if (options.startHeight > 0) {
            game::content::GroundBlock("StartBlock", "Ground", -8, 3, options.startHeight, options.startHeight + 30);
        }
        game::content::GroundBlock("Ground", "Ground", options.startHeight > 0 ? 3 : -40, 80, 0, 30);
        if (options.groundDepth != 30) {
            engine::Find("Ground")->GetComponent<engine::BoxCollider>()->SetSize({77, 30, options.groundDepth});
            for (auto* box : engine::Find("Ground")->GetComponents<engine::BoxCollider>()) {
                const engine::Vec3 s = box->Size();
                box->SetSize({s.x, s.y, options.groundDepth});
            }
        }
        if (options.ceilingAbove) {
            auto& ceiling = engine::CreateObject("Ceiling");
            ceiling.SetPosition({0, options.startHeight + *options.ceilingAbove + 0.5f, 0});
            ceiling.AddComponent<engine::BoxCollider>(engine::Vec3{6, 1, 6});
        }
        if (options.obstacleTag != nullptr) {
            auto& obstacle = engine::CreateObject("Obstacle");
            obstacle.SetTag(options.obstacleTag);
            obstacle.SetPosition({8, 3, 0});
            obstacle.AddComponent<engine::BoxCollider>(engine::Vec3{2, 6, 6});
        }
        const auto rig = game::content::BuildHeroRig({0, options.startHeight, 0});
        game::content::BuildCameraRig(*rig.hero);
    });
}

}  // namespace tests
