#pragma once
// Collects the quads of one UI frame: applies the current clip rect and outline effect, then submits
// them to the overlay in draw order.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Overlay.h"

namespace engine::ui {

class GlyphAtlas;
class FontLibrary;

class DrawContext {
public:
    DrawContext(Overlay* overlay, FontLibrary& fonts, GlyphAtlas* atlas) : _overlay(overlay), _fonts(fonts), _atlas(atlas) {}

    void Submit(OverlayQuad quad);
    void NoteText(std::string_view text, const Rect& rect);

    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    std::optional<Rect> Clip() const { return _clip; }
    // While set, every quad is also drawn shifted by these offsets in this colour, behind the original.
    void SetOutline(std::optional<Color> color, Vec2 distance) { _outline = color; _outlineDistance = distance; }

    FontLibrary& Fonts() { return _fonts; }
    // Null when texts are only measured (headless).
    GlyphAtlas* Atlas() { return _atlas; }
    int QuadCount() const { return _quads; }
    int TextCount() const { return _texts; }
    void ResetCounts() { _quads = 0; _texts = 0; }

private:
    void SubmitOne(OverlayQuad quad);
    Overlay* _overlay;
    FontLibrary& _fonts;
    GlyphAtlas* _atlas;
    std::optional<Rect> _clip;
    std::optional<Color> _outline;
    Vec2 _outlineDistance{1, -1};
    int _quads = 0;
    int _texts = 0;
};

}  // namespace engine::ui
