/*
 * Settles a sprite's world size and gives sprite renderers their starting material.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Vec2 Sprite::WorldSize() const {
    // Both sides must be positive to count; otherwise 200 pixels at 100 per unit make 2 units.
    if (size.x > 0 && size.y > 0) return size;
    if (texture && pixelsPerUnit > 0) {
        return {static_cast<float>(texture->Width()) / pixelsPerUnit, static_cast<float>(texture->Height()) / pixelsPerUnit};
    }
    return {1, 1};
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(MakeMaterial("Sprites-Default", ShaderKind::Sprite)); }

SpriteRenderer::SpriteRenderer(Sprite sprite, Color color) : SpriteRenderer() {
    _sprite = std::move(sprite);
    _color = color;
}

}  // namespace engine
