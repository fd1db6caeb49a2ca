/*
 * Lays out a string as placed runs and submits a textured quad for each run found in the glyph
 * atlas. Setters only mark the layout dirty; EnsureLayout later parses the text, picks a pixel
 * size and fills _doc and _layout. Draw and LinkAt read those results, so EnsureLayout has to run
 * first for them to match the current text.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/DrawContext.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MarkDirty();
}

void Text::SetFontSize(float size) {
    if (size == _style.fontSize) return;
    // Sizes of zero or less become 1, which keeps the layout from working with an empty font size.
    _style.fontSize = size > 0 ? size : 1;
    MarkDirty();
}
void Text::SetAlignment(TextAnchor alignment) {
    if (alignment != _style.alignment) { _style.alignment = alignment; MarkDirty(); }
}
void Text::SetWrap(bool wrap) {
    if (wrap != _style.wrap) { _style.wrap = wrap; MarkDirty(); }
}
void Text::SetRichText(bool rich) {
    if (rich != _style.richText) { _style.richText = rich; MarkDirty(); }
}
void Text::SetLineSpacing(float spacing) {
    if (spacing != _style.lineSpacing) { _style.lineSpacing = spacing; MarkDirty(); }
}
void Text::SetBestFit(bool bestFit, float minSize) {
    _style.bestFit = bestFit;
    _style.minSize = minSize > 0 ? minSize : 1;
    MarkDirty();
}
void Text::SetFont(TextFont font) {
    if (font != _style.font) { _style.font = font; MarkDirty(); }
}
void Text::SetBold(bool bold) {
    if (bold != _style.bold) { _style.bold = bold; MarkDirty(); }
}

// Redone only when the text, style, rect size or scale changes. Moving the rect alone keeps the
// layout, because runs are stored relative to its top-left corner.
void Text::EnsureLayout(FontLibrary& fonts, const engine::Rect& screenRect, float pixelScale) {
    // Stored before the early return so LinkAt follows a rect that moved without changing size.
    _lastScreenRect = screenRect;
    const Vec2 rectPixels{screenRect.width, screenRect.height};
    if (!_dirty && rectPixels == _laidOutSize && pixelScale == _laidOutScale) return;
    ParseRichText(_text, _style.richText, _doc);
    const float scale = pixelScale > 0 ? pixelScale : 1;
    // Layout works in whole pixels, at least 1: size 14 at scale 1.5 gives 21.
    const int wanted = std::max(1, static_cast<int>(std::lround(_style.fontSize * scale)));
    int px = wanted;
    LayOutText(fonts, _doc, _style, px, rectPixels, _layout);
    if (_style.bestFit) {
        // Largest size that fits, by bisection between the minimum and the authored size.
        const auto fits = [&] { return _layout.height <= rectPixels.y + 0.5f && _layout.width <= rectPixels.x + 0.5f; };
        if (!fits()) {
            int lo = std::max(1, static_cast<int>(std::lround(_style.minSize * scale)));
            int hi = wanted - 1;
            // Starting at the minimum means that size is used when nothing fits. For 40 px wanted
            // and 10 px minimum, the first try is 24; if it fits the search goes on in 25 to 39,
            // else in 10 to 23.
            int best = lo;
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                LayOutText(fonts, _doc, _style, mid, rectPixels, _layout);
                if (fits()) { best = mid; lo = mid + 1; } else { hi = mid - 1; }
            }
            px = best;
            // The last size tried may have been one that didn't fit, so _layout is rebuilt at the
            // chosen one.
            LayOutText(fonts, _doc, _style, px, rectPixels, _layout);
        }
    }
    _resolvedSize = static_cast<float>(px) / scale;
    // Unwrapped size at the authored font size, for layout groups and fitting.
    TextStyle unwrapped = _style;
    unwrapped.wrap = false;
    TextLayout measure;
    // Uses the wanted size, not the best-fit one, so the preferred size doesn't shrink along with
    // the rect.
    LayOutText(fonts, _doc, unwrapped, wanted, {0, 0}, measure);
    _preferred = {measure.width / scale, measure.height / scale};
    _laidOutSize = rectPixels;
    _laidOutScale = pixelScale;
    _dirty = false;
}

// Runs are measured downwards from the top edge while screen y goes up: in a rect with y 100 and
// height 50, a point at y 130 is 20 down. The far edges are exclusive, so a point where two runs
// touch belongs to just one.
std::string_view Text::LinkAt(Vec2 screen) const {
    const engine::Rect& r = _lastScreenRect;
    const float lx = screen.x - r.x;
    const float ly = (r.y + r.height) - screen.y;  // down from the top edge
    for (const PlacedRun& run : _layout.runs) {
        if (run.link < 0) continue;
        if (lx >= run.x && lx < run.x + run.width && ly >= run.y && ly < run.y + run.height) {
            return _doc.linkIds[static_cast<std::size_t>(run.link)];
        }
    }
    return {};
}

void Text::Draw(DrawContext& context, const engine::Rect& r, float alpha) {
    if (_doc.plain.empty() || DrawColor(alpha).a <= 0) return;
    // Noted before the atlas check, so the text is reported even when there is no atlas to draw
    // from.
    context.NoteText(_doc.plain, r);
    GlyphAtlas* atlas = context.Atlas();
    if (!atlas) return;
    const float top = r.y + r.height;
    for (const PlacedRun& run : _layout.runs) {
        const std::string_view slice = std::string_view(_doc.plain).substr(
            static_cast<std::size_t>(run.begin), static_cast<std::size_t>(run.end - run.begin));
        const GlyphAtlas::Entry* entry = atlas->Get(context.Fonts(), run.font, slice);
        if (!entry) continue;
        OverlayQuad quad;
        const float x = std::round(r.x + run.x);
        // Quads are placed by their bottom edge: top 150, run.y 20 and a 16 px entry give y 114.
        // Rounding puts the quad on whole pixels.
        const float y = std::round(top - run.y) - static_cast<float>(entry->height);
        quad.rect = {x, y, static_cast<float>(entry->width), static_cast<float>(entry->height)};
        const Color base = DrawColor(alpha);
        // A run's own colour is still multiplied by the tint, and its alpha by the label's: 0.5 in
        // a label at 0.5 draws at 0.25.
        quad.color = run.hasColor ? Color{run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b,
                                          run.color.a * base.a}
                                  : base;
        quad.texture = atlas->Texture();
        quad.uv0 = entry->uv0;
        quad.uv1 = entry->uv1;
        quad.alphaTexture = true;
        context.Submit(quad);
    }
}

}  // namespace engine::ui
