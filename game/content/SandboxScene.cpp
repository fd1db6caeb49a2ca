/*
 * Builds a playable level straight from code: ground, a row of cube blocks, optional extras, a
 * fail zone, the hero and the camera. Each scene build first creates the shared level services,
 * then the world, then the hero, and last the camera, which needs the hero. The services and the
 * ground block can also be used by other scenes.
 */
#include "game/content/SandboxScene.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CameraRig.h"
#include "game/content/CubeBlocks.h"
#include "game/content/GameplayTuning.h"
#include "game/content/HeroRig.h"
#include "game/content/PickupTemplates.h"
#include "game/content/SoundRig.h"
#include "game/cutting/CuttingLevelProgress.h"
#include "game/level/GameManager.h"
#include "game/hero/SwipeComponent.h"
#include "game/ui/LevelProgressSliderInfo.h"
#include "game/ui/ScreenNote.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"

namespace game::content {

namespace {

// The ground's width across the road, in z. The sandbox also uses it as the depth of its start
// block below height 0.
constexpr float kGroundDepth = 30;
constexpr float kFirstBlockX = 6;
constexpr float kBlockSpacing = 10;

// Picks the colour by tag: red for "Danger", near black for "Fail", green for anything else. The
// tags are wrapped in strings so that their text is compared, not their addresses.
engine::MaterialPtr SurfaceMaterial(const char* tag) {
    const std::string name = std::string(tag) + "Surface";
    if (std::string(tag) == "Danger") return engine::MakeMaterial(name, engine::ShaderKind::Lit, {0.9f, 0.2f, 0.15f});
    if (std::string(tag) == "Fail") return engine::MakeMaterial(name, engine::ShaderKind::Lit, {0.1f, 0.1f, 0.12f});
    return engine::MakeMaterial(name, engine::ShaderKind::Lit, {0.45f, 0.75f, 0.4f});
}

// The size goes to the collider and to the child mesh, not to the box's own scale. That lets
// callers add further colliders in plain world units, as the ground's skin does.
engine::SceneObject& Box(const char* name, const char* tag, engine::Vec3 centre, engine::Vec3 size) {
    engine::SceneObject& box = engine::CreateObject(name);
    box.SetTag(tag);
    box.SetPosition(centre);
    box.AddComponent<engine::BoxCollider>(size);
    engine::SceneObject& look = box.CreateChild("Mesh");
    look.SetLocalScale(size);
    look.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, SurfaceMaterial(tag));
    return box;
}

// Shape, columns and rows cycle at different lengths, so neighbours differ: index 0 is a wall of 5
// by 6, index 1 a pyramid of 6 by 8, index 4 a wall of 6 by 9. The index must not be negative,
// since it picks from an array.
BlockSpec RowBlock(int index) {
    static constexpr BlockShape kShapes[] = {BlockShape::Wall, BlockShape::Pyramid, BlockShape::Tower, BlockShape::Stairs};
    BlockSpec spec;
    spec.shape = kShapes[index % 4];
    spec.columns = 5 + index % 3;
    spec.rows = 6 + (index * 2) % 5;
    return spec;
}

// A warm sun from above and behind the camera, and a cool bright ambient, so faces turned from the sun
// stay coloured instead of going grey.
void Light() {
    engine::SceneObject& sun = engine::CreateObject("Directional Light");
    sun.SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1.0f, 0.96f, 0.88f, 1};
    light.intensity = 0.68f;
    // A global setting, not part of the light object.
    engine::RenderSettings::ambientLight = {0.37f, 0.4f, 0.47f, 1};
}

}  // namespace

// Takes the surface height rather than the centre: with top -12 and depth 10 the box would be
// centred at -17.
engine::SceneObject& GroundBlock(const char* name, const char* tag, float left, float right, float top, float depth) {
    const engine::Vec3 size{right - left, depth, kGroundDepth};
    engine::SceneObject& ground = Box(name, tag, {(left + right) * 0.5f, top - depth * 0.5f, 0}, size);
    // The skin lets falling blades and the landing hero enter the surface as a trigger.
    auto& skin = ground.AddComponent<engine::BoxCollider>(engine::Vec3{size.x, tuning::GroundSkin * 2, size.z});
    // The skin is centred on the surface, so it reaches GroundSkin above and GroundSkin below it.
    skin.SetTrigger(true);
    skin.SetCenter({0, depth * 0.5f, 0});
    return ground;
}

void LevelServices(bool screensScene) {
    // The tagged config object shows that the service objects already exist, so neither is made
    // twice. The tag set below is what the next call finds; the rest is created on every call.
    if (engine::FindWithTag(packages::remoteconfig::RemoteConfigTag) == nullptr) {
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        engine::SceneObject& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
    }
    engine::SceneObject& manager = engine::CreateObject("GameManager");
    manager.AddComponent<level::GameManager>();
    manager.AddComponent<level::CuttingLevelProgress>();
    if (!screensScene) {
        // Without the screens, bare stand-ins of the game screen's progress bar and notes panel.
        engine::CreateObject("ProgressSlider").AddComponent<ui::LevelProgressSliderInfo>();
        engine::CreateObject("Panel_Notes").AddComponent<ui::ScreenNote>();
    }
    DiamondParticlePool();
    BuildSoundRig();
    engine::CreateObject("PlayArea").AddComponent<level::SwipeComponent>();
    Light();
}

// The options are captured by value, so the builder stays valid after this call and can run again.
engine::SceneManager::Builder SandboxLevel(SandboxOptions options) {
    return [options](engine::Scene&) {
        // Cubes waiting to be cut are triggers; a floor is only what the hero can stand on.
        engine::Physics::SetQueriesHitTriggers(false);
        LevelServices();

        // The added depth cancels the height: a start height of 12 gives a depth of 42, and the
        // underside stays at -30.
        GroundBlock("StartBlock", "Ground", -8, 3, options.startHeight, options.startHeight + kGroundDepth);
        GroundBlock("Ground", "Ground", 3, 60, 0);
        BlockColours();
        for (int i = 0; i < options.cubeBlocks; ++i) {
            // Blocks stand at 6, 16, 26 and so on. The sixth, at 56, is the last that starts over
            // the ground, which ends at 60.
            const float x = kFirstBlockX + kBlockSpacing * static_cast<float>(i);
            CubeBlock("CubeBlock" + std::to_string(i), RowBlock(i), {x, 0, 0});
        }
        if (options.danger) Box("DangerSpike", "Danger", {48, 2.5f, 0}, {1.5f, 5, 4});
        if (options.groundTarget) GroundBlock("GroundTarget", "Ground", 60, 160, -12);
        engine::SceneObject& fail = Box("FailZone", "Fail", {60, -60, 0}, {400, 4, 60});
        // A trigger, so a falling body enters it instead of landing on it. It covers x -140 to
        // 260, well past both ends of the level.
        fail.GetComponent<engine::BoxCollider>()->SetTrigger(true);

        const HeroRig hero = BuildHeroRig({0, options.startHeight, 0});
        BuildCameraRig(*hero.hero);
    };
}

void RegisterSandboxScene() { engine::SceneManager::Register(SandboxSceneName, SandboxLevel()); }

}  // namespace game::content
