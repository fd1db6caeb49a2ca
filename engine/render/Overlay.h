#pragma once
// The 2D layer drawn over the 3D view: textured, tinted quads in screen pixels, drawn in submission order.
// The UI layer submits its canvases here every frame; each render device implements it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"

namespace engine {

using TextureId = std::uint32_t;  // 0 is a plain white texel

struct OverlayQuad {
    Rect rect;                 // screen pixels, origin at the bottom left
    Color color = Color::White();
    TextureId texture = 0;
    Vec2 uv0{0, 0};            // texture coordinates of the rect's bottom-left corner
    Vec2 uv1{1, 1};            // and of its top-right corner
    bool clipped = false;      // when set, only the part inside clip is drawn (masks, scroll views)
    Rect clip;
    bool alphaTexture = false; // texture holds coverage in its alpha only (glyph atlases)
};

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    virtual void UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    // Quads submitted during a frame are drawn after the 3D view of that frame and then forgotten.
    virtual void Submit(const OverlayQuad& quad) = 0;
    // What a text element shows, for devices that record the frame (tests); drawing goes through Submit.
    virtual void NoteText(std::string_view /*text*/, const Rect& /*rect*/) {}
};

}  // namespace engine
