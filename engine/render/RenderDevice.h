#pragma once
// A device that draws frames: the 3D view first, then the overlay submitted during the frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Pixels of a finished frame, rows from the top, RGBA8.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class RenderDevice : public Overlay {
public:
    virtual const char* DeviceName() const = 0;
    // Draws the 3D view of a frame.
    virtual void RenderScene(const RenderFrame& frame) = 0;
    // Draws the overlay quads of the frame and forgets them; the frame is then complete.
    virtual void FinishFrame() = 0;
    // The last complete frame's pixels; false when the device has none (the null device).
    virtual bool ReadPixels(Image& /*out*/) { return false; }
    // Makes or resizes the off-screen target of a camera and sets its texture id.
    virtual void PrepareTarget(RenderTexture& target) = 0;
};

}  // namespace engine
