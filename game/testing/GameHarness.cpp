/*
 * Sets up a world with physics, UI, rendering and audio, loads a scene made by the caller's
 * builder, and from then on forwards input and stepping to the engine harness. A Game is obtained
 * through WithScene, as the default constructor is private. Methods that return the game can be
 * chained.
 */
#include "game/testing/GameHarness.h"

#include <atomic>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/testing/RecordingMissions.h"

namespace game::testing {

namespace {

// Gives a new name on each call, starting with GameHarnessScene1, so scenes registered by several
// games in one process stay apart; the atomic counter keeps this true across threads.
std::string NextSceneName() {
    static std::atomic<int> counter{0};
    return "GameHarnessScene" + std::to_string(++counter);
}

}  // namespace

Game Game::WithScene(SceneBuilder builder, engine::testkit::HarnessOptions options) {
    unsetenv("FASTLANE_DISTRIBUTION");  // the override view, so tests can set configuration values
    Game game;
    game._harness = std::make_unique<engine::testkit::Harness>(options);
    engine::World& world = game._harness->GetWorld();
    world.AddSubsystem(std::make_unique<engine::PhysicsWorld>());
    // The UI routes pointers as in the game, so taps reach buttons such as the finish aim panel.
    auto& ui = world.AddSubsystem(std::make_unique<engine::ui::UISystem>());
    auto& render = world.AddSubsystem(std::make_unique<engine::RenderSystem>(std::make_unique<engine::NullRenderDevice>()));
    // The UI is added before the renderer whose overlay it needs, so the two are joined only once
    // both exist.
    ui.SetOverlay(&render.GetOverlay(), false);
    world.AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
    const std::string name = NextSceneName();
    engine::SceneManager::Register(name, [builder = std::move(builder)](engine::Scene& scene) {
        builder(scene);
        // Added after the caller's objects, so the builder itself cannot find it yet.
        engine::CreateObject("MissionsContainer").AddComponent<RecordingMissions>();
    });
    game._harness->LoadScene(name);
    // Has to follow the load that creates the object. The scene owns it; the game keeps a plain
    // pointer.
    game._missions = world.FindObjectOfType<RecordingMissions>();
    return game;
}

Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;
Game::~Game() = default;

Game& Game::Step(int frames) {
    _harness->Step(frames);
    return *this;
}

Game& Game::Press() {
    _harness->Press();
    return *this;
}

Game& Game::Release() {
    _harness->Release();
    // The extra frame lets the game react to the release before the caller looks at the result.
    _harness->Step(1);
    return *this;
}

Game& Game::HoldFor(int frames) {
    _harness->HoldFor(frames);
    return *this;
}

Game& Game::Tap() {
    _harness->Tap();
    return *this;
}

bool Game::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    return _harness->RunUntil(condition, maxFrames);
}

Game& Game::StepPhysics(int steps) {
    engine::World& world = _harness->GetWorld();
    // The small margin keeps rounding in the summed time from costing an extra frame. With a fixed
    // step of 0.02, five steps from 1.0 aim at 1.099999, which a clock at about 1.1 has passed.
    // Whole frames are stepped, so a frame with several physics steps can run past the target.
    const double until = world.Clock().fixedTime + steps * static_cast<double>(world.Clock().fixedDeltaTime) - 1e-6;
    while (world.Clock().fixedTime < until) _harness->Step(1);
    return *this;
}

}  // namespace game::testing
