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
    void SortMeshes();
    std::uint32_t GroupOf(int layer, const Material* material, const Mesh* mesh);  // found or added
    void GatherEffects();
    // Each camera's list of the meshes on its layers whose bounds reach into its view.
    void CullPerCamera();
    // The first camera, in drawing order, that draws the layer; null when none does.
    const CameraView* EyeFor(int layer) const;
    void TakeScreenshot();

    // A draw's place in the order, packed so sorting thousands of cubes compares two numbers and
    // moves little memory: opaque draws by (layer, material, mesh) group then depth, sprites after by order;
    // the gathering sequence breaks ties.
    struct MeshOrder {
        std::uint64_t key = 0;
        std::uint32_t sequence = 0;
        std::uint32_t draw = 0;
    };
    struct MeshGroup {
        int layer = 0;
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        std::uint32_t index = 0;  // place of first sight; then its rank once the groups are sorted
    };

    std::unique_ptr<RenderDevice> _device;
    RenderFrame _frame;
    // Kept between frames, so steady state allocates nothing.
    std::vector<MeshOrder> _meshOrder;
    std::vector<MeshGroup> _meshGroups;
    std::vector<std::uint32_t> _groupSlots;
    std::vector<std::uint32_t> _groupRank;
    std::vector<MeshDraw> _sortedMeshes;
    std::vector<Camera*> _cameraScratch;
    std::vector<Vec3> _pointScratch;
    std::string _screenshotPath;
    bool _screenshotWritten = false;
    bool _rendered = false;
    Image _image;
};

}  // namespace engine
