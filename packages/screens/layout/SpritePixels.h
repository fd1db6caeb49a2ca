#pragma once
// Pixel drawing for the screens' sprites: an RGBA buffer and the distance helpers the shapes share.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace packages::screens::sprites {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Pixels(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}
    void Set(int x, int y, float r, float g, float b, float a) {
        const std::size_t i = static_cast<std::size_t>((y * width + x) * 4);
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        rgba[i] = byte(r);
        rgba[i + 1] = byte(g);
        rgba[i + 2] = byte(b);
        rgba[i + 3] = byte(a);
    }
};

// Signed distance from a rounded rect centred in the texture (negative inside).
inline float RoundedDistance(float x, float y, float halfW, float halfH, float radius) {
    const float qx = std::abs(x) - (halfW - radius);
    const float qy = std::abs(y) - (halfH - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of a shape from its distance, over about one pixel of soft edge.
inline float Coverage(float distance, float softness = 1.0f) { return std::clamp(0.5f - distance / softness, 0.0f, 1.0f); }

// Signed distance from a closed polygon (negative inside), in the polygon's units.
inline float PolygonDistance(float px, float py, const std::vector<engine::Vec2>& points) {
    float best = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const engine::Vec2 a = points[j], b = points[i];
        const float ex = b.x - a.x, ey = b.y - a.y;
        const float t = std::clamp(((px - a.x) * ex + (py - a.y) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        const float dx = px - (a.x + ex * t), dy = py - (a.y + ey * t);
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
        if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) / (b.y - a.y) * ex) inside = !inside;
    }
    return inside ? -best : best;
}

}  // namespace packages::screens::sprites
