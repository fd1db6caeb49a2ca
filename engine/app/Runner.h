#pragma once
// Runs the frame loop until quit, a frame limit or the driver stops.
#include <functional>

#include "engine/app/FrameDriver.h"
#include "engine/core/World.h"

namespace engine {

struct RunLimits {
    int frames = -1;                        // -1: no limit
    std::function<bool()> stopWhen;         // checked after every frame
    std::function<void(int frame)> afterFrame;
};

// Returns the number of frames run.
int RunFrames(World& world, FrameDriver& driver, const RunLimits& limits);

}  // namespace engine
