#pragma once
// A fingerprint of everything one camera would draw in a frame: its view, the lighting, and each mesh,
// sprite and effect on the layers it takes (mesh and texture ids with their versions, material and its
// version, transforms, tints, effect vertices). Equal fingerprints draw equal pictures, so a camera that
// renders into a texture can keep last frame's picture instead of drawing it again.
#include <cstdint>

#include "engine/render/RenderFrame.h"

namespace engine {

std::uint64_t PictureSignature(const RenderFrame& frame, const CameraView& view);

}  // namespace engine
