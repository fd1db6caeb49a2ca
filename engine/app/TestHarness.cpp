/*
 * Sets up a world with an Input and a fixed seed, then lets a test queue pointer events and
 * advance frames by hand. Press, Move and Release only queue; the world gets to act on them in the
 * next Step or RunUntil.
 */
#include "engine/app/TestHarness.h"

#include <cstdlib>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace engine::testkit {

Harness::Harness(HarnessOptions options) : _options(options) {
    // The quit flag is global, so one left by an earlier harness would carry over.
    Application::ResetQuit();
    Random::InitState(options.seed);
    if (options.temporaryDataFolder) {
        std::random_device rd;
        _dataFolder = std::filesystem::temp_directory_path() / ("engine-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_dataFolder);
        // Qualified because the DataFolder() member hides the class of that name.
        engine::DataFolder::SetOverride(_dataFolder);
        Preferences::Open(_dataFolder / "prefs.sqlite");
    }
    _world = std::make_unique<World>();
    _input = &_world->AddSubsystem(std::make_unique<Input>());
}

Harness::~Harness() {
    // The world goes first, so whatever it does while closing still finds the preferences and data
    // folder in place.
    _world.reset();
    if (_options.temporaryDataFolder) {
        Preferences::Close();
        engine::DataFolder::ClearOverride();
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::filesystem::remove_all(_dataFolder, ec);
    }
}

void Harness::LoadScene(const std::string& name) { _world->Scenes().LoadSceneNow(name); }

Harness& Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->AdvanceFrame(_options.frameDelta);
    return *this;
}

// Tests before each frame and once after the last: a limit of 3 gives up to 4 tests, and a
// condition that already holds runs no frame.
bool Harness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        _world->AdvanceFrame(_options.frameDelta);
    }
    return condition();
}

Harness& Harness::Press(Vec2 position, int pointerId) {
    _lastPosition = position;
    _input->QueuePointer({PointerPhase::Down, pointerId, position});
    return *this;
}

Harness& Harness::Move(Vec2 position, int pointerId) {
    _lastPosition = position;
    _input->QueuePointer({PointerPhase::Move, pointerId, position});
    return *this;
}

Harness& Harness::Release(int pointerId) {
    _input->QueuePointer({PointerPhase::Up, pointerId, _lastPosition});
    return *this;
}

// Leaves the pointer down; the caller releases it.
Harness& Harness::HoldFor(int frames, Vec2 position) {
    Press(position);
    return Step(frames);
}

// Down and up fall in separate frames.
Harness& Harness::Tap(Vec2 position) {
    Press(position);
    Step(1);
    Release();
    return Step(1);
}

}  // namespace engine::testkit
