#include "engine/app/Runner.h"

#include "engine/core/Application.h"

namespace engine {

int RunFrames(World& world, FrameDriver& driver, const RunLimits& limits) {
    int frame = 0;
    while (!Application::IsQuitRequested() && (limits.frames < 0 || frame < limits.frames)) {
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
