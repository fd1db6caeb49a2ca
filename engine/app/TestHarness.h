#pragma once
// Drives a world frame by frame for tests and bots: fixed delta, injected pointer and application events.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine::testkit {

struct HarnessOptions {
    float frameDelta = 1.0f / 60.0f;
    std::uint64_t seed = 1;
    bool temporaryDataFolder = true;  // a fresh data folder and preference store, removed afterwards
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    World& GetWorld() { return *_world; }
    Input& GetInput() { return *_input; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    void LoadScene(const std::string& name);
    Harness& Step(int frames = 1);
    // Runs until the condition holds (true) or the frame limit is reached (false).
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // A finger: press, move and release, in screen pixels.
    Harness& Press(Vec2 position = {270, 480}, int pointerId = 0);
    Harness& Move(Vec2 position, int pointerId = 0);
    Harness& Release(int pointerId = 0);
    Harness& HoldFor(int frames, Vec2 position = {270, 480});
    Harness& Tap(Vec2 position = {270, 480});

    void Pause(bool paused) { _world->SendApplicationPause(paused); }
    void Focus(bool focused) { _world->SendApplicationFocus(focused); }

private:
    HarnessOptions _options;
    std::filesystem::path _dataFolder;
    std::unique_ptr<World> _world;
    Input* _input = nullptr;
    Vec2 _lastPosition{270, 480};
};

}  // namespace engine::testkit
