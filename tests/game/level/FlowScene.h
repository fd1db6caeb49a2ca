#pragma once
// A level with the controller, the screens canvas (every screen authored, so nothing moves on by
// itself), the hero on flat ground and the camera rig.
#include <functional>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/content/CameraRig.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/testing/GameHarness.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/testing/TestScreens.h"

namespace tests {

inline game::testing::Game FlowGame(const std::function<void()>& more = {}) {
    return game::testing::Game::WithScene([more](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        game::content::LevelServices();
        packages::screens::testing::BuildScreens();
        game::content::GroundBlock("Ground", "Ground", -40, 200, 0, 30);
        const auto rig = game::content::BuildHeroRig({0, 0, 0});
        game::content::BuildCameraRig(*rig.hero);
        if (more) more();
    });
}

inline packages::screens::LunaVexScreensManager& Screens(game::testing::Game& game) {
    return *game.Find<packages::screens::LunaVexScreensManager>();
}

// The screen shown last: the one root still up once the others' hides have run.
inline bool Shown(game::testing::Game& game, const char* root) { return packages::screens::testing::Showing(Screens(game), root); }

inline int FinalDiamonds(game::testing::Game& game) {
    return game.Find<packages::screens::testing::RecordingFinalScreen>() ? game.Find<packages::screens::testing::RecordingFinalScreen>()->diamonds : -1;
}

}  // namespace tests
