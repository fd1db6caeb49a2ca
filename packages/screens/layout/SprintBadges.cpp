/*
 * Paints a round location badge pixel by pixel into an RGBA buffer. SprintBadge walks the square,
 * asks Scene for the place's colour wherever the disc has coverage, then blends the rim over it.
 * Scene works like a painter: each Mix lays a shape over what is already there, so the order of
 * the lines decides what hides what. Shapes are given in fractions of the unit square and the
 * pixel size only sets how soft their edges are, so the picture keeps its proportions at other
 * sizes.
 */
#include "packages/screens/layout/SprintBadges.h"

#include <algorithm>
#include <cmath>

namespace packages::screens::sprites {
namespace {

struct Rgb {
    float r, g, b;
};

// t is not clamped here: 0 gives a, 1 gives b, and callers keep it within that range.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Dividing by pixel turns the distance into pixels, so the edge blends over about one pixel
// whatever the size. With pixel 0.01, a point 0.0025 outside the circle gets 0.5 - 0.25 = 0.25.
float Disc(float u, float v, float cx, float cy, float radius, float pixel) {
    return Coverage((std::hypot(u - cx, v - cy) - radius) / pixel);
}

// The corners may go round either way, since PolygonDistance finds the inside by counting edge
// crossings.
float Triangle(float u, float v, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float pixel) {
    return Coverage(PolygonDistance(u, v, {a, b, c}) / pixel);
}

// One pixel of a place's picture, in the badge's unit square (v up), before the rim.
Rgb Scene(SprintPlace place, float u, float v, float pixel) {
    constexpr float horizon = 0.36f;
    Rgb c{};
    switch (place) {
        case SprintPlace::Meadow: {
            c = Mix(Rgb{0.78f, 0.92f, 1.0f}, Rgb{0.42f, 0.72f, 0.98f}, std::clamp((v - horizon) / 0.6f, 0.0f, 1.0f));
            // Taking the larger of the two coverages joins the discs into one cloud without
            // blending their overlap twice.
            c = Mix(c, {0.95f, 0.97f, 1.0f}, std::max(Disc(u, v, 0.3f, 0.74f, 0.07f, pixel), Disc(u, v, 0.38f, 0.76f, 0.08f, pixel)));
            c = Mix(c, {0.48f, 0.78f, 0.36f}, Disc(u, v, 0.22f, 0.1f, 0.36f, pixel));
            c = Mix(c, {0.36f, 0.66f, 0.28f}, Coverage((v - (horizon - 0.02f)) / pixel));
            // The larger of the two axis distances makes a box, here u 0.565 to 0.635 and v 0.28
            // to 0.48; the disc drawn after it reaches down to v 0.42 and hides its top.
            const float trunk = Coverage(std::max(std::abs(u - 0.6f) - 0.035f, std::abs(v - 0.38f) - 0.1f) / pixel);
            c = Mix(c, {0.5f, 0.32f, 0.18f}, trunk);
            c = Mix(c, {0.16f, 0.52f, 0.22f}, Disc(u, v, 0.6f, 0.58f, 0.16f, pixel));
            c = Mix(c, {0.3f, 0.68f, 0.3f}, Disc(u, v, 0.56f, 0.62f, 0.08f, pixel));
            break;
        }
        case SprintPlace::Desert: {
            c = Mix(Rgb{1.0f, 0.86f, 0.58f}, Rgb{0.98f, 0.6f, 0.34f}, std::clamp((v - horizon) / 0.6f, 0.0f, 1.0f));
            c = Mix(c, {1.0f, 0.96f, 0.7f}, Disc(u, v, 0.72f, 0.7f, 0.1f, pixel));
            c = Mix(c, {0.93f, 0.76f, 0.46f}, Coverage((v - horizon) / pixel));
            const engine::Vec2 left{0.18f, horizon - 0.01f}, right{0.72f, horizon - 0.01f}, top{0.45f, 0.68f};
            c = Mix(c, {0.96f, 0.82f, 0.52f}, Triangle(u, v, left, {0.45f, horizon - 0.01f}, top, pixel));
            c = Mix(c, {0.78f, 0.58f, 0.34f}, Triangle(u, v, {0.45f, horizon - 0.01f}, right, top, pixel));
            c = Mix(c, {0.86f, 0.66f, 0.4f}, Coverage((std::abs(v - 0.2f) - 0.025f) / pixel) * 0.6f);
            break;
        }
        case SprintPlace::Glacier: {
            c = Mix(Rgb{0.9f, 0.96f, 1.0f}, Rgb{0.56f, 0.78f, 0.96f}, std::clamp((v - horizon) / 0.6f, 0.0f, 1.0f));
            const engine::Vec2 foot1{0.06f, horizon}, foot2{0.94f, horizon}, peak{0.52f, 0.82f};
            c = Mix(c, {0.62f, 0.72f, 0.86f}, Triangle(u, v, {0.02f, horizon}, {0.5f, horizon}, {0.24f, 0.6f}, pixel));
            const float mountain = Triangle(u, v, foot1, foot2, peak, pixel);
            // Lit from the left: the far face darker; the snow line zigzags.
            const Rgb rock = u < 0.52f + (v - 0.82f) * 0.1f ? Rgb{0.5f, 0.6f, 0.78f} : Rgb{0.38f, 0.46f, 0.66f};
            // The height swings between 0.59 and 0.65, with about nine and a half waves across the
            // badge.
            const float snowLine = 0.62f + 0.03f * std::sin(u * 60.0f);
            const Rgb face = v > snowLine ? (u < 0.52f ? Rgb{1.0f, 1.0f, 1.0f} : Rgb{0.84f, 0.9f, 0.98f}) : rock;
            c = Mix(c, face, mountain);
            c = Mix(c, {0.84f, 0.93f, 1.0f}, Coverage((v - horizon) / pixel));
            c = Mix(c, {0.7f, 0.84f, 0.96f}, Coverage((std::abs(v - 0.2f) - 0.02f) / pixel) * 0.7f);
            break;
        }
        case SprintPlace::Evening: {
            c = Mix(Rgb{0.86f, 0.5f, 0.56f}, Rgb{0.22f, 0.14f, 0.42f}, std::clamp((v - horizon) / 0.55f, 0.0f, 1.0f));
            // Multiplying by what the second, shifted disc leaves uncovered cuts a crescent that
            // is open to the upper right.
            const float moon = Disc(u, v, 0.64f, 0.68f, 0.13f, pixel) * (1 - Disc(u, v, 0.7f, 0.73f, 0.11f, pixel));
            c = Mix(c, {1.0f, 0.94f, 0.7f}, moon);
            for (const engine::Vec2 star : {engine::Vec2{0.28f, 0.78f}, engine::Vec2{0.4f, 0.62f}, engine::Vec2{0.2f, 0.58f},
                                            engine::Vec2{0.5f, 0.84f}, engine::Vec2{0.82f, 0.5f}}) {
                c = Mix(c, {1.0f, 1.0f, 0.9f}, Disc(u, v, star.x, star.y, 0.018f, pixel));
            }
            c = Mix(c, {0.34f, 0.22f, 0.4f}, Disc(u, v, 0.78f, 0.02f, 0.42f, pixel));
            c = Mix(c, {0.24f, 0.15f, 0.3f}, Disc(u, v, 0.2f, -0.02f, 0.4f, pixel));
            break;
        }
    }
    return c;
}

}  // namespace

Pixels SprintBadge(int size, SprintPlace place) {
    Pixels p(size, size);
    const float pixel = 1.0f / static_cast<float>(size);
    constexpr float radius = 0.48f, rim = 0.05f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre. Row 0 has the smallest v, so it holds the bottom of the
            // picture.
            const float u = (static_cast<float>(x) + 0.5f) * pixel, v = (static_cast<float>(y) + 0.5f) * pixel;
            const float r = std::hypot(u - 0.5f, v - 0.5f);
            const float a = Coverage((r - radius) / pixel);
            // Skipped pixels keep the buffer's zeroes and so stay fully transparent.
            if (a <= 0) continue;
            Rgb c = Scene(place, u, v, pixel);
            // A light rim, darker at its outer edge, so the badge reads on any background.
            const float inside = Coverage((r - (radius - rim)) / pixel);
            c = Mix(Rgb{1.0f, 0.97f, 0.9f}, c, inside);
            c = Mix(c, {0.55f, 0.45f, 0.35f}, 0.6f * (1 - Coverage((r - (radius - 0.015f)) / pixel)));
            p.Set(x, y, c.r, c.g, c.b, a);
        }
    }
    return p;
}

}  // namespace packages::screens::sprites
