/*
 * Builds a scene entirely in code: fog and ambient light, a camera, one light, a ground plane, a
 * diagonal row of coloured blocks and a single particle burst. Registration hands the scene
 * manager a name and the builder function, and the objects come into being only when that builder
 * is run with a scene. The block colours and their count come from the header, which tests share.
 */
#include "examples/demo/DemoScene.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace examples {
namespace {

void BuildDemo(engine::Scene& scene) {
    using namespace engine;
    // The render settings are static, not part of the scene passed in, so they are reset before
    // this scene's values are set; a reset further down would undo them.
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.62f, 0.78f, 0.92f, 1};
    RenderSettings::fogStartDistance = 12;
    RenderSettings::fogEndDistance = 40;
    RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f, 1};

    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.SetPosition({0, 3, -6.5f});
    cameraObject.SetEulerAngles({18, 0, 0});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.usePhysicalProperties = true;
    camera.SetFocalLength(30);
    // The same colour as the fog, so that fully fogged surfaces blend into the background instead
    // of standing out against it. It must follow the fog colour's assignment above.
    camera.backgroundColor = RenderSettings::fogColor;

    auto& sun = scene.CreateObject("Directional Light");
    sun.SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>().intensity = 1.0f;

    auto& ground = scene.CreateObject("Ground");
    ground.SetLocalScale({2, 1, 6});
    ground.SetPosition({0, 0, 20});
    ground.AddComponent<MeshRenderer>(PrimitiveType::Plane, MakeMaterial("Ground", ShaderKind::Lit, {0.55f, 0.55f, 0.5f, 1}));

    // Blocks stepping away from the camera, so the fog greys the far ones.
    for (int i = 0; i < kDemoBlockCount; ++i) {
        const DemoColor c = kDemoBlockColors[i];
        auto& block = scene.CreateObject(Cat("Block", i));
        // Each block stands one unit further right and one further back: block 0 at x -2.5, z 0
        // and block 5 at x 2.5, z 5. The row is centred on x = 0 for six blocks, so another count
        // needs another starting x.
        block.SetPosition({-2.5f + 1.0f * static_cast<float>(i), 0.45f, static_cast<float>(i) * 1.0f});
        block.SetEulerAngles({0, 20, 0});
        block.SetLocalScale({0.8f, 0.8f, 0.8f});
        // A material for each block, since the colour is set on the material.
        auto material = MakeMaterial(Cat("Block", i), ShaderKind::RimTint, {c.r, c.g, c.b, 1});
        material->SetColor("_RimColor", {0.35f, 0.35f, 0.35f, 1});
        block.AddComponent<MeshRenderer>(PrimitiveType::Cube, material);
    }

    auto& burst = scene.CreateObject("Burst");
    burst.SetPosition({0, 2.5f, 2});
    auto& particles = burst.AddComponent<ParticleSystem>();
    // With no steady rate, the 40 particles of the burst at time 0 are the only ones. Their
    // lifetime of 1.6 is shorter than the duration of 2, so they are gone before it ends.
    particles.rateOverTime = 0;
    particles.bursts = {{0.0f, 40}};
    particles.duration = 2;
    particles.startLifetime = 1.6f;
    particles.startSpeed = 3;
    particles.startSize = 0.25f;
    particles.gravityModifier = 0.4f;
    particles.shape = EmitShape::Sphere;
    particles.startColor = {1, 1, 1, 1};
    // Alpha runs from 1 to 0, so the particles fade out rather than vanish at full strength.
    particles.colorOverLifetime = {true, {1, 0.95f, 0.6f, 1}, {1, 0.4f, 0.1f, 0}};
    particles.sizeOverLifetime = {true, 1.0f, 0.3f};
}

}  // namespace

void RegisterDemoScene() { engine::SceneManager::Register(kDemoScene, BuildDemo); }

}  // namespace examples
