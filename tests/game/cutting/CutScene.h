#pragma once
// A headless world with physics, the null audio device, the configuration, the level's cut counter and
// progress slider, and a kinematic "Player" box that stands in for the blade's cutting edge.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "game/cutting/CuttingLevelProgress.h"
#include "game/ui/LevelProgressSliderInfo.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"

namespace tests {

struct CutSceneOptions {
    bool progressSlider = true;
    bool optimizedSlicing = false;
};

class CutScene {
public:
    explicit CutScene(CutSceneOptions options = {}) {
        unsetenv("FASTLANE_DISTRIBUTION");
        harness.GetWorld().AddSubsystem(std::make_unique<engine::PhysicsWorld>());
        harness.GetWorld().AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
        engine::Preferences::SetInt("optimized_slicing", options.optimizedSlicing ? 1 : 0);
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        auto& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        progress = &engine::CreateObject("GameManager").AddComponent<game::level::CuttingLevelProgress>();
        if (options.progressSlider) {
            slider = &engine::CreateObject("ProgressSlider").AddComponent<game::ui::LevelProgressSliderInfo>();
        }
    }

    // A kinematic box tagged "Player", parked far from everything.
    engine::SceneObject& Blade(engine::Vec3 size = {0.5f, 0.5f, 4}) {
        auto& blade = engine::CreateObject("Blade");
        blade.SetTag("Player");
        blade.SetPosition({-100, -100, 0});
        auto& body = blade.AddComponent<engine::RigidBody>();
        body.SetKinematic(true);
        blade.AddComponent<engine::BoxCollider>(size);
        return blade;
    }

    // Moves the blade to a point and lets the physics see it.
    void PassThrough(engine::SceneObject& blade, engine::Vec3 point, int frames = 3) {
        blade.SetPosition(point);
        harness.Step(frames);
    }

    engine::testkit::Harness harness;
    game::level::CuttingLevelProgress* progress = nullptr;
    game::ui::LevelProgressSliderInfo* slider = nullptr;
};

}  // namespace tests
