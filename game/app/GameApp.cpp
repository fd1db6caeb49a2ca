#include "game/app/GameApp.h"

#include <cstdlib>
#include <memory>

#include "engine/app/FrameDriver.h"
#include "engine/app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/app/StartupScene.h"

namespace game::app {
namespace {
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
}  // namespace

int RunGame(const engine::Options& options) {
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
    const auto dataFolder = engine::DataFolder::Path();
    engine::Log::SetFile((dataFolder / "zarvo.log").string());
    engine::Preferences::Open(engine::Preferences::DefaultPath());
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    } else {
        engine::Random::InitFromEntropy();
    }
    engine::Input::SetReachable(!options.offline);

    const bool headless = options.headless || !HasDisplay();
    if (!options.headless && headless) engine::Log::Info("No display found: running headless");

    int exitCode = 0;
    {
        engine::World world;
        world.AddSubsystem(std::make_unique<engine::Input>());
        RegisterStartupScene();
        world.Scenes().LoadSceneNow(kStartupScene);

        engine::HeadlessDriver driver;
        engine::RunLimits limits;
        limits.frames = options.frames >= 0 ? options.frames : (headless ? 600 : -1);
        const int ran = engine::RunFrames(world, driver, limits);
        engine::Log::Info(engine::Cat("Ran ", ran, " frames"));
        exitCode = engine::Application::ExitCode();
    }
    engine::Preferences::Close();
    engine::Log::Flush();
    engine::Log::SetFile("");
    return exitCode;
}

}  // namespace game::app
