#include "game/app/GameApp.h"

#include "engine/core/WallClock.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/app/EngineSystems.h"
#include "engine/assets/TextResources.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/Runner.h"
#include "engine/app/SdlWindowDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/SystemLanguage.h"
#include "game/app/AutoplayBot.h"
#include "game/app/NativeShopOpener.h"
#include "game/app/ShopOpener.h"
#include "game/app/GameCommandLine.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/window/WindowAdPresenter.h"
#include "game/app/StartupScene.h"
#include "game/content/SampleScene.h"
#include "game/content/SandboxScene.h"
#include "packages/screens/LunavexBasePersistentFields.h"
#include "packages/screens/shop/ShopScreenContent.h"

namespace game::app {
namespace {
// The program's name: its window title and the folder of its saved data.
constexpr const char* kProgramName = "zarvo";

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The GL ES device when the window's context can run it, the recording null device otherwise.
std::unique_ptr<engine::RenderDevice> MakeDevice(bool windowed) {
    if (windowed) {
        auto gles = std::make_unique<engine::GlesRenderDevice>();
        if (gles->IsReady()) return gles;
        engine::Log::Error("The OpenGL ES device could not start; drawing nothing");
    }
    return std::make_unique<engine::NullRenderDevice>();
}
}  // namespace

int RunGame(const GameOptions& gameOptions) {
    const engine::Options& options = gameOptions.engine;
    engine::DataFolder::SetNames({.folderName = kProgramName, .environmentVariable = "ZARVO_DATA_DIR"});
    engine::TextResources::SetRootVariable("ZARVO_ASSETS_DIR");
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
    engine::SetLanguageOverride(options.lang);  // before the UI system picks its fonts
    const auto dataFolder = engine::DataFolder::Path();
    // Before the log and the store are touched: a second copy on this folder would interleave both.
    std::string lockError;
    const std::optional<engine::DataFolderLock> lock = engine::DataFolderLock::Acquire(dataFolder, lockError);
    if (!lock) {
        std::cerr << "zarvo: " << lockError << "\n";
        return kDataFolderBusyExitCode;
    }
    engine::InstallQuitSignals();
    engine::Log::SetFile((dataFolder / "zarvo.log").string());
    if (!lock->held()) engine::Log::Warning(engine::Cat("The data folder is not locked: ", lockError));
    if (!options.lang.empty()) {
        if (const std::string note = LanguageFallbackNote(options.lang); !note.empty()) engine::Log::Warning(note);
    }
    engine::Preferences::Open(engine::Preferences::DefaultPath());
    // Before the first scene reads it, so the level controller and the bot both start there.
    if (gameOptions.startLevel > 0) {
        engine::Preferences::SetInt(packages::screens::LunavexBasePersistentFields::СurrentLevel, gameOptions.startLevel);
    }
    if (NativeShopOpener::Handles(gameOptions.openShop)) NativeShopOpener::Prepare(gameOptions.openShop, gameOptions.startLevel > 0);
    if (gameOptions.now) engine::WallClock::SetLocal(*gameOptions.now);
    // Before the screens scene is built: it keeps only the chosen shop content.
    if (!gameOptions.shopScreen.empty()) packages::screens::ShopScreenContent::Choose(gameOptions.shopScreen);
    if (gameOptions.openShop == "shelf") packages::screens::ShopScreenContent::Choose(packages::screens::ShopScreenContent::Shelf);
    if (gameOptions.openShop == "character") packages::screens::ShopScreenContent::Choose(packages::screens::ShopScreenContent::Character);
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    } else {
        engine::Random::InitFromEntropy();
    }
    engine::Input::SetReachable(!options.offline);

    const bool autoplay = options.autoplay > 0;
    // The bot plays headless unless a window is asked for with a frame limit or a screenshot.
    bool headless = options.headless || !HasDisplay() || (autoplay && options.frames < 0 && options.screenshot.empty());
    if (!options.headless && headless) engine::Log::Info("No display found: running headless");

    std::unique_ptr<engine::SdlWindowDriver> window;
    if (!headless) {
        std::string error;
        window = engine::SdlWindowDriver::Open({.title = kProgramName, .width = options.width, .height = options.height}, error);
        if (!window) {
            engine::Log::Warning(engine::Cat("No window (", error, "): running headless"));
            headless = true;
        }
    }
    if (headless) engine::Screen::SetSize(options.width, options.height);

    int exitCode = 0;
    {
        engine::World world;
        engine::InstallEngineSystems(world, {.renderDevice = MakeDevice(window != nullptr), .headless = window == nullptr});
        auto& render = *world.GetSubsystem<engine::RenderSystem>();
        // In the window an ad is a full-screen test card; headless it completes after its simulated time.
        if (window) world.AddSubsystem(std::make_unique<platform::AdMediation>(std::make_unique<platform::WindowAdPresenter>()));
        RegisterStartupScene();
        content::RegisterSandboxScene();
        content::RegisterSampleScene();
        // The loading scene brings in the game scene once the first level is loaded and consent asked.
        world.Scenes().LoadSceneNow(kStartupScene);
        AutoplayBot* bot = nullptr;
        if (autoplay) bot = &world.AddSubsystem(std::make_unique<AutoplayBot>(options.autoplay, std::cout));
        if (ShopOpener::Open open = ShopOpener::OpeningFor(gameOptions.openShop)) world.AddSubsystem(std::make_unique<ShopOpener>(std::move(open)));
        if (NativeShopOpener::Handles(gameOptions.openShop)) {
            world.AddSubsystem(std::make_unique<NativeShopOpener>(gameOptions.openShop));
        }

        engine::HeadlessDriver headlessDriver;
        engine::FrameDriver& driver = window ? static_cast<engine::FrameDriver&>(*window) : headlessDriver;
        engine::RunLimits limits;
        limits.frames = options.frames >= 0 ? options.frames : (headless && !autoplay ? 600 : -1);
        if (bot != nullptr) limits.stopWhen = [bot] { return bot->Done(); };
        const bool screenshot = !options.screenshot.empty();
        if (screenshot) {
            // Frame N (counting from 1) is written, then the program ends.
            if (limits.frames <= 0) limits.frames = 1;
            const int shotFrame = limits.frames;
            if (shotFrame == 1) render.RequestScreenshot(options.screenshot);
            limits.afterFrame = [&render, &options, shotFrame](int frame) {
                if (frame + 1 == shotFrame) render.RequestScreenshot(options.screenshot);
            };
        }
        const int ran = engine::RunFrames(world, driver, limits);
        engine::Log::Info(engine::Cat("Ran ", ran, " frames"));
        exitCode = engine::Application::ExitCode();
        if (screenshot && !render.LastScreenshotWritten()) {
            engine::Log::Error(engine::Cat("No screenshot was written to ", options.screenshot));
            if (exitCode == 0) exitCode = 1;
        }
    }
    window.reset();
    engine::Preferences::Close();
    engine::Log::Flush();
    engine::Log::SetFile("");
    return exitCode;
}

}  // namespace game::app
