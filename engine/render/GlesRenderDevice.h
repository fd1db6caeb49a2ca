#pragma once
// Draws frames with OpenGL ES 3.0 on the context current when it is made (the window's).
// Meshes are drawn instanced, one draw call per mesh and material; the overlay is drawn last.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

class GlesRenderDevice final : public RenderDevice {
public:
    GlesRenderDevice();
    ~GlesRenderDevice() override;
    GlesRenderDevice(const GlesRenderDevice&) = delete;
    GlesRenderDevice& operator=(const GlesRenderDevice&) = delete;

    // False with a logged error when the context lacks what the device needs (shaders failed to build).
    bool IsReady() const;
    // Draw calls issued by the last RenderScene, for the benchmarks.
    int LastDrawCalls() const;

    const char* DeviceName() const override { return "gles3"; }
    void RenderScene(const RenderFrame& frame) override;
    void FinishFrame() override;
    bool ReadPixels(Image& out) override;
    void PrepareTarget(RenderTexture& target) override;

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    void Submit(const OverlayQuad& quad) override;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
