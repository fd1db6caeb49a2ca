/*
 * Fills a world with its engine subsystems in the order the frame depends on, then joins the UI to
 * the render system's overlay once both exist.
 */
#include "engine/app/EngineSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

void InstallEngineSystems(World& world, EngineSystemsOptions options) {
    // An Input added earlier is kept, so references to it, like the test harness's, stay valid.
    if (!world.GetSubsystem<Input>()) world.AddSubsystem(std::make_unique<Input>());
    world.AddSubsystem(std::make_unique<PhysicsWorld>());
    // The UI routes pointers before updates and submits its quads before the render system draws.
    auto& ui = world.AddSubsystem(std::make_unique<ui::UISystem>());
    world.AddSubsystem(CreateAudioSystem(options.headless));
    // Must come before the move below, or RenderSystem would get a null device.
    if (!options.renderDevice) options.renderDevice = std::make_unique<NullRenderDevice>();
    auto& render = world.AddSubsystem(std::make_unique<RenderSystem>(std::move(options.renderDevice)));
    ui.SetOverlay(&render.GetOverlay(), !options.headless);
}

}  // namespace engine
