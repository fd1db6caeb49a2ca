#pragma once
// Installs the engine services in their frame order: input, physics, UI, audio, rendering.
#include <memory>

#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct EngineSystemsOptions {
    std::unique_ptr<RenderDevice> renderDevice;  // null: the recording null device
    bool headless = true;                        // null audio device, measured (not rasterised) text
};

void InstallEngineSystems(World& world, EngineSystemsOptions options);

}  // namespace engine
