#pragma once
// Pictures of the sky backdrop, drawn in code: white, so each sprite's colour tints them.
#include <memory>

#include "engine/render/Texture.h"

namespace game::content {

// Clear at the bottom, opaque from `opaqueFrom` (a share of the height) up, with a smooth ramp between.
std::shared_ptr<const engine::Texture> FadeUpPicture(float opaqueFrom);
// Two ridges of distant hills against a clear sky: a pale far range and a nearer, darker one.
std::shared_ptr<const engine::Texture> SkylinePicture();

}  // namespace game::content
