#pragma once
// A headless world with the recording render device and a screen of the game's default size.
#include <memory>

#include "engine/app/TestHarness.h"
#include "engine/core/Screen.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace tests {

struct RenderedWorld {
    RenderedWorld() {
        engine::Screen::SetSize(540, 960);
        engine::RenderSettings::Reset();
        auto device = std::make_unique<engine::NullRenderDevice>();
        null = device.get();
        render = &harness.GetWorld().AddSubsystem(std::make_unique<engine::RenderSystem>(std::move(device)));
    }
    engine::testkit::Harness harness{{.temporaryDataFolder = false}};
    engine::NullRenderDevice* null = nullptr;
    engine::RenderSystem* render = nullptr;

    const engine::FrameRecord& Frame() {
        harness.Step();
        return null->LastFrame();
    }
};

}  // namespace tests
