/*
 * Turns each submitted quad into up to five overlay quads: four shifted copies for the outline,
 * then the quad itself, each tested against the current clip. The counters go up without an
 * overlay too, so a headless run still reports what would be drawn.
 */
#include "engine/ui/DrawContext.h"

#include <algorithm>

namespace engine::ui {
namespace {
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that only touch along an edge count as not overlapping.
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}
}  // namespace

void DrawContext::Submit(OverlayQuad quad) {
    if (_outline) {
        const Vec2 d = _outlineDistance;
        const Vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        for (const Vec2 o : offsets) {
            OverlayQuad shadow = quad;
            shadow.rect.x += o.x;
            shadow.rect.y += o.y;
            // The outline fades with its quad: alphas of 0.5 and 0.5 give 0.25.
            shadow.color = {_outline->r, _outline->g, _outline->b, _outline->a * quad.color.a};
            SubmitOne(shadow);
        }
    }
    SubmitOne(quad);
}

void DrawContext::SubmitOne(OverlayQuad quad) {
    if (quad.rect.width <= 0 || quad.rect.height <= 0 || quad.color.a <= 0) return;
    if (_clip) {
        Rect clip = *_clip;
        if (quad.clipped) {
            Rect both;
            if (!Intersect(clip, quad.clip, both)) return;
            clip = both;
        }
        // Only decides whether anything shows; the quad keeps its full rect and carries the clip
        // along.
        Rect visible;
        if (!Intersect(quad.rect, clip, visible)) return;
        quad.clipped = true;
        quad.clip = clip;
    }
    ++_quads;
    if (_overlay) _overlay->Submit(quad);
}

void DrawContext::NoteText(std::string_view text, const Rect& rect) {
    ++_texts;
    if (_overlay) _overlay->NoteText(text, rect);
}

}  // namespace engine::ui
