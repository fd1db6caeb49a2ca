/*
 * Runs a world's frames one by one, from the driver's BeginFrame through AdvanceFrame to EndFrame,
 * with the stop conditions checked between them.
 */
#include "engine/app/Runner.h"

#include "engine/app/QuitSignals.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

int RunFrames(World& world, FrameDriver& driver, const RunLimits& limits) {
    int frame = 0;
    for (;;) {
        // Taking the signal clears it, even when a quit is already requested and nothing more is
        // done.
        if (const int signal = TakeQuitSignal(); signal != 0 && !Application::IsQuitRequested()) {
            Log::Info(Cat("Signal ", signal, " received: quitting"));
            Application::Quit(0);
        }
        // Tested before a frame starts, so a limit of 0 runs none.
        if (Application::IsQuitRequested() || (limits.frames >= 0 && frame >= limits.frames)) break;
        float delta = 0;
        if (!driver.BeginFrame(delta)) break;
        world.AdvanceFrame(delta);
        driver.EndFrame();
        ++frame;
        if (limits.afterFrame) limits.afterFrame(frame);
        if (limits.stopWhen && limits.stopWhen()) break;
    }
    if (Application::IsQuitRequested()) world.SendApplicationQuit();
    return frame;
}

}  // namespace engine
