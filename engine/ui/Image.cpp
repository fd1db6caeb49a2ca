/*
 * Turns a sprite or a camera texture into overlay quads and tests pointer hits against the filled
 * part. Image::Draw prepares one quad with the whole rect, tint and texture range; the image type
 * then decides whether it goes out whole, is cut into nine stretched cells, is shortened along one
 * axis, or is repeated over a radial grid. HitTest repeats the fill decision for a single point
 * and shares SweepOf with the radial drawing, so a change to fill rules has to be made in both.
 * Rects have their origin at the bottom left, with y growing upwards.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// Each of the 16 × 16 cells is drawn whole or skipped, so a radial edge is stepped, and a higher
// count costs quads quadratically.
constexpr int kRadialCells = 16;  // radial fill is drawn as a grid of cells inside the swept angle

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Fraction of the full turn from the fill origin to the direction of (dx, dy).
float SweepOf(float dx, float dy, FillOrigin origin, bool clockwise) {
    // Degrees as atan2 gives them, counterclockwise from the right, indexed by FillOrigin; an
    // origin outside 0 to 3 is clamped.
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    // Clockwise from the top (90), a point to the right (angle 0) gives 90, a quarter turn or
    // 0.25.
    float sweep = clockwise ? kStart[std::clamp(origin, 0, 3)] - angle : angle - kStart[std::clamp(origin, 0, 3)];
    sweep = std::fmod(sweep, 360.0f);
    // fmod keeps the sign of its input: clockwise from the bottom, a point to the left gives -90 -
    // 180 = -270, which becomes 90.
    if (sweep < 0) sweep += 360;
    return sweep / 360.0f;
}

// One axis of a linear fill: the rect's start and length along it, and the texture coordinate that follows it.
struct FillAxis {
    // Member pointers let FillAlong serve both axes with one body.
    float engine::Rect::*start;
    float engine::Rect::*length;
    float Vec2::*uv;
};
constexpr FillAxis kAlongX{&engine::Rect::x, &engine::Rect::width, &Vec2::x};
constexpr FillAxis kAlongY{&engine::Rect::y, &engine::Rect::height, &Vec2::y};

// Cuts the quad down to the fraction f of r along the axis, kept at its far end when fromFarEnd.
void FillAlong(FillAxis axis, OverlayQuad& quad, const engine::Rect& r, const Sprite& sprite, float f, bool fromFarEnd) {
    // The texture range is cut together with the rect, so the picture is cropped, not squeezed.
    // With x 100, width 200 and f 0.25 from the far end, the quad starts at 250, is 50 long, and
    // its texture starts at 0.75 of the sprite.
    if (fromFarEnd) {
        quad.rect.*axis.start = r.*axis.start + r.*axis.length * (1 - f);
        quad.uv0.*axis.uv = Lerp(sprite.uv0.*axis.uv, sprite.uv1.*axis.uv, 1 - f);
    } else {
        quad.uv1.*axis.uv = Lerp(sprite.uv0.*axis.uv, sprite.uv1.*axis.uv, f);
    }
    quad.rect.*axis.length = r.*axis.length * f;
}
// Nine quads: corners keep their size, edges stretch along one axis, the middle along both.
void DrawSliced(DrawContext& context, const OverlayQuad& base, const engine::Rect& r, const Sprite& sprite, float pixelScale,
                float multiplier) {
    // Border fraction times sprite size gives canvas units; this factor takes them to pixels. A
    // border of 0.25 on a 32 unit sprite at scale 2 is 16 pixels.
    const float scale = pixelScale * multiplier;
    float left = sprite.border.x * sprite.size.x * scale, right = sprite.border.z * sprite.size.x * scale;
    float bottom = sprite.border.y * sprite.size.y * scale, top = sprite.border.w * sprite.size.y * scale;
    // A rect smaller than its borders shrinks them evenly instead of folding them over.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5, and the middle column
        // vanishes. Each axis shrinks on its own.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Texture cuts follow the sprite's own border fractions, not the pixel widths above, so a
    // shrunken corner still shows its whole corner picture.
    const float us[4] = {sprite.uv0.x, Lerp(sprite.uv0.x, sprite.uv1.x, sprite.border.x),
                         Lerp(sprite.uv0.x, sprite.uv1.x, 1 - sprite.border.z), sprite.uv1.x};
    const float vs[4] = {sprite.uv0.y, Lerp(sprite.uv0.y, sprite.uv1.y, sprite.border.y),
                         Lerp(sprite.uv0.y, sprite.uv1.y, 1 - sprite.border.w), sprite.uv1.y};
    for (int iy = 0; iy < 3; ++iy) {
        for (int ix = 0; ix < 3; ++ix) {
            // Cuts that coincide leave no cell: a sprite without borders comes out as the middle
            // quad alone.
            if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
            OverlayQuad cell = base;
            cell.rect = {xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            cell.uv0 = {us[ix], vs[iy]};
            cell.uv1 = {us[ix + 1], vs[iy + 1]};
            context.Submit(cell);
        }
    }
}
}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Draw(DrawContext& context, const engine::Rect& r, float alpha) {
    OverlayQuad quad;
    quad.rect = r;
    quad.color = DrawColor(alpha);
    quad.texture = sprite.texture;
    quad.uv0 = sprite.uv0;
    quad.uv1 = sprite.uv1;
    if (type == ImageType::Sliced) {
        const RectTransform* rect = GetRectTransform();
        // Without a RectTransform a canvas unit counts as one pixel.
        DrawSliced(context, quad, r, sprite, rect ? rect->PixelScale() : 1.0f, pixelsPerUnitMultiplier);
        return;
    }
    // A full fill takes the single-quad path too, which spares the radial grid and its 256 cells.
    if (type != ImageType::Filled || _fillAmount >= 1) {
        context.Submit(quad);
        return;
    }
    if (_fillAmount <= 0) return;
    const float f = _fillAmount;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // Origin 1 means the far end (right or top); other values fill from the left or bottom.
        FillAlong(fillMethod == FillMethod::Horizontal ? kAlongX : kAlongY, quad, r, sprite, f, fillOrigin == 1);
        context.Submit(quad);
        return;
    }
    const float cw = r.width / kRadialCells;
    const float ch = r.height / kRadialCells;
    for (int iy = 0; iy < kRadialCells; ++iy) {
        for (int ix = 0; ix < kRadialCells; ++ix) {
            // Cell centre relative to the rect's centre, in fractions of the rect. Angles are
            // therefore measured as if the rect were square: an eighth of a turn ends at a corner
            // whatever the proportions.
            const float cx = (static_cast<float>(ix) + 0.5f) / kRadialCells - 0.5f;
            const float cy = (static_cast<float>(iy) + 0.5f) / kRadialCells - 0.5f;
            // With f 0.25, clockwise from the bottom, the 64 cells of the lower left quarter pass.
            if (SweepOf(cx, cy, fillOrigin, fillClockwise) > f) continue;
            OverlayQuad cell = quad;
            cell.rect = {r.x + cw * static_cast<float>(ix), r.y + ch * static_cast<float>(iy), cw, ch};
            const float u0 = static_cast<float>(ix) / kRadialCells, v0 = static_cast<float>(iy) / kRadialCells;
            cell.uv0 = {Lerp(sprite.uv0.x, sprite.uv1.x, u0), Lerp(sprite.uv0.y, sprite.uv1.y, v0)};
            cell.uv1 = {Lerp(sprite.uv0.x, sprite.uv1.x, u0 + 1.0f / kRadialCells),
                        Lerp(sprite.uv0.y, sprite.uv1.y, v0 + 1.0f / kRadialCells)};
            context.Submit(cell);
        }
    }
}

bool Image::HitTest(const engine::Rect& r, Vec2 p) const {
    if (!r.Contains(p)) return false;
    if (type != ImageType::Filled || _fillAmount >= 1) return true;
    // Guards the divisions below against an empty rect.
    if (r.width <= 0 || r.height <= 0) return false;
    const float tx = (p.x - r.x) / r.width;
    const float ty = (p.y - r.y) / r.height;
    switch (fillMethod) {
        case FillMethod::Horizontal: return fillOrigin == 1 ? tx >= 1 - _fillAmount : tx <= _fillAmount;
        case FillMethod::Vertical: return fillOrigin == 1 ? ty >= 1 - _fillAmount : ty <= _fillAmount;
        // Tests the exact point, while Draw decides by cell centres, so along the edge the two can
        // differ by part of a cell.
        case FillMethod::Radial360: return SweepOf(tx - 0.5f, ty - 0.5f, fillOrigin, fillClockwise) <= _fillAmount;
    }
    return true;
}

void RawImage::Draw(DrawContext& context, const engine::Rect& r, float alpha) {
    OverlayQuad quad;
    quad.rect = r;
    quad.color = DrawColor(alpha);
    // No render texture means texture 0, which draws a plain rect in the graphic's colour.
    quad.texture = texture ? texture->texture : 0;
    quad.uv0 = uv0;
    quad.uv1 = uv1;
    context.Submit(quad);
}

}  // namespace engine::ui
