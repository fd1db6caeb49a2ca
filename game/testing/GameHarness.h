#pragma once
// A headless game for tests and benchmarks: the engine harness with physics, the null render and
// audio devices, a scene built in code, and a recording stand-in for the daily missions.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace game::testing {

class RecordingMissions;

class Game {
public:
    using SceneBuilder = engine::SceneManager::Builder;

    // Builds the scene at once; Start runs on the first step.
    static Game WithScene(SceneBuilder builder, engine::testkit::HarnessOptions options = {});
    Game(Game&&) noexcept;
    Game& operator=(Game&&) noexcept;
    ~Game();

    // Input, as a player gives it.
    Game& Step(int frames = 1);
    Game& Press();
    Game& Release();
    Game& HoldFor(int frames);
    Game& Tap();
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    // Physics steps instead of frames, for behaviour counted per step.
    Game& StepPhysics(int steps);

    template <typename T>
    T* Find() const {
        return World().FindObjectOfType<T>();
    }
    engine::SceneObject* Find(std::string_view name) const { return World().Find(name); }

    engine::World& World() const { return _harness->GetWorld(); }
    engine::testkit::Harness& Harness() { return *_harness; }
    RecordingMissions& Missions() { return *_missions; }

private:
    Game() = default;

    std::unique_ptr<engine::testkit::Harness> _harness;
    RecordingMissions* _missions = nullptr;
};

}  // namespace game::testing
