#pragma once
// The rendering service of a world: simulates particles and trails after the late updates,
// gathers what the enabled cameras see and hands it to the device, then draws the overlay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderSystem final : public Subsystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    // The render system of the current world, or null.
    static RenderSystem* Get();

    RenderDevice& Device() { return *_device; }
    Overlay& GetOverlay() { return *_device; }
    // What the last frame gathered (valid until the next frame's render stage).
    const RenderFrame& LastFrame() const { return _frame; }

    // Writes this frame, once complete, to a PNG file. The result is logged; see LastScreenshotWritten.
    void RequestScreenshot(std::string path);
    bool ScreenshotPending() const { return !_screenshotPath.empty(); }
    bool LastScreenshotWritten() const { return _screenshotWritten; }

    void OnLateFrame() override;
    void OnRender() override;
    void OnEndFrame() override;

private:
    void Gather();
    void GatherCameras();
    void GatherMeshes();
    void GatherEffects();
    void TakeScreenshot();

    // What the meshes are ordered by, with the place of the draw: small next to a draw, so sorting
    // thousands of cubes moves little memory.
    struct MeshOrder {
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        float depth = 0;
        int order = 0;
        int sequence = 0;
        bool sprite = false;
        std::uint32_t draw = 0;
    };

    std::unique_ptr<RenderDevice> _device;
    RenderFrame _frame;
    std::vector<MeshOrder> _meshOrder;     // kept between frames, so steady state allocates nothing
    std::vector<MeshDraw> _sortedMeshes;   // likewise
    std::vector<Camera*> _cameraScratch;
    std::vector<Vec3> _pointScratch;
    std::string _screenshotPath;
    bool _screenshotWritten = false;
    bool _rendered = false;
    Image _image;
};

}  // namespace engine
