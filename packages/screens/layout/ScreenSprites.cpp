/*
 * Draws the sprites that layouts refer to by name, computing their pixels in code. A table of
 * recipes ties a name to its drawing function, its nine-slice border and whether it is sliced, and
 * the public lookups read that table. The drawing functions mostly work alike: they sample at
 * pixel centres, find a signed distance to the shape in pixels, negative inside, and let Coverage
 * turn it into an alpha with a smooth edge. Rows count upwards from the bottom. Sprite draws a
 * name when it is first asked for, uploads the pixels if there is an overlay, and keeps the result
 * in _made.
 */
#include "packages/screens/layout/ScreenSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>

#include "engine/ui/UISystem.h"
#include "packages/screens/layout/SprintBadges.h"
#include "packages/screens/layout/SpritePixels.h"

namespace packages::screens {
namespace {

using namespace sprites;

// The shape is inset by one pixel, which leaves its edge room to fade within the sprite. With
// softness 30 a pixel 15 inside the edge gets 0.5, squared to 0.25, and one 30 or more inside is
// opaque; squaring makes the fade start more gently at the rim.
Pixels Rounded(int size, float radius, float softness) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = RoundedDistance(x + 0.5f - half, y + 0.5f - half, half - 1, half - 1, radius);
            // A soft sprite fades over its whole border; a hard one only anti-aliases its edge.
            const float a = softness > 1 ? std::clamp(-d / softness, 0.0f, 1.0f) : Coverage(d);
            p.Set(x, y, 1, 1, 1, softness > 1 ? a * a : a);
        }
    }
    return p;
}

Pixels Circle(int size) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            // Distance from the centre less the radius, which is half - 1 so that the smoothed
            // edge is not cut off at the border.
            p.Set(x, y, 1, 1, 1, Coverage(std::sqrt(dx * dx + dy * dy) - (half - 1)));
        }
    }
    return p;
}

// A cut gem seen from the front: a crown of light facets over a deeper pavilion.
Pixels Diamond(int size) {
    Pixels p(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / s - 0.5f;      // -0.5 .. 0.5
            const float v = (y + 0.5f) / s;             // 0 bottom .. 1 top
            // The outline is given row by row as a half width: 0.46 at the girdle, narrowing to
            // 0.30 at the crown's top and to 0 at the tip. At v = 0.35, halfway down the pavilion,
            // it is 0.46 * 0.27 / 0.54 = 0.23.
            const float crownTop = 0.86f, girdle = 0.62f, tip = 0.08f;
            float halfWidth = 0;
            if (v >= girdle && v <= crownTop) halfWidth = 0.46f - (v - girdle) / (crownTop - girdle) * 0.16f;
            if (v >= tip && v < girdle) halfWidth = 0.46f * (v - tip) / (girdle - tip);
            const float edge = (std::abs(u) - halfWidth) * s;
            // Rows above and below the gem have half width 0. Without this test Coverage would see
            // just the distance to the centre line and could leave a faint streak there.
            const float a = halfWidth > 0 ? Coverage(edge) : 0;
            if (a <= 0) continue;
            float r = 0.32f, g = 0.82f, b = 1.0f;  // pavilion
            if (v >= girdle) {                      // crown: lighter, with a bright table
                r = 0.62f, g = 0.93f, b = 1.0f;
                if (std::abs(u) < 0.16f && v > 0.72f) r = 0.9f, g = 0.99f, b = 1.0f;
            } else if (u < 0) {
                r = 0.20f, g = 0.62f, b = 0.96f;    // shaded half of the pavilion
            }
            // Facet lines.
            const float line = std::abs(std::abs(u) - 0.5f * (v - tip) / (girdle - tip) * 0.46f);
            if (v < girdle && line * s < 1.2f) r = 0.75f, g = 0.95f, b = 1.0f;
            if (std::abs(v - girdle) * s < 1.5f) r = 0.85f, g = 0.98f, b = 1.0f;
            p.Set(x, y, r, g, b, a);
        }
    }
    return p;
}

Pixels Gear(int size) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float r = std::sqrt(dx * dx + dy * dy) / half;
            const float angle = std::atan2(dy, dx);
            // cos(angle * 8) peaks eight times in a turn, which gives eight teeth, and tanh
            // flattens the wave into broad tops with steep sides. teeth runs from nearly 0 to
            // nearly 1, so the outer radius moves between about 0.74 and 0.94 of half.
            const float teeth = 0.5f + 0.5f * std::tanh(4.0f * std::cos(angle * 8));
            const float outer = 0.74f + 0.2f * teeth;
            // The first factor keeps what is inside the toothed outline; the second removes the
            // round hole of radius 0.3 in the middle.
            const float a = Coverage((r - outer) * half) * (1 - Coverage((r - 0.3f) * half));
            p.Set(x, y, 1, 1, 1, a);
        }
    }
    return p;
}

// A five-pointed star, point up, with a rim: earned (gold) or still to earn (dark glass).
Pixels RatedStar(int size, bool earned) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    std::vector<engine::Vec2> points;
    // Ten corners, 36 degrees apart, alternate between tip and notch. k = 0 is the top tip at 90
    // degrees with radius 0.96, and k = 1 is a notch at 126 degrees with radius 0.42.
    for (int k = 0; k < 10; ++k) {
        const float radius = (k % 2 == 0 ? 0.96f : 0.42f) * half;
        const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(k) * std::numbers::pi_v<float> / 5;
        points.push_back({half + radius * std::cos(angle), half * 1.06f + radius * std::sin(angle)});
    }
    const float rim = size * 0.06f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = PolygonDistance(x + 0.5f, y + 0.5f, points);
            const float a = Coverage(d);
            if (a <= 0) continue;
            // d is negative inside, so the rim is the strip within 6% of the size from the edge,
            // about 7.7 pixels at 128.
            const bool onRim = d > -rim;
            const float light = static_cast<float>(y) / static_cast<float>(size);  // brighter towards the top
            if (earned) {
                if (onRim) p.Set(x, y, 0.86f, 0.52f, 0.08f, a);
                else p.Set(x, y, 1.0f, 0.74f + 0.2f * light, 0.16f + 0.3f * light, a);
            } else {
                // The rim keeps its full alpha while the inside reaches at most 0.85, so the
                // background shows through an unearned star.
                if (onRim) p.Set(x, y, 0.62f, 0.66f, 0.78f, a);
                else p.Set(x, y, 0.2f, 0.22f, 0.3f, a * 0.85f);
            }
        }
    }
    return p;
}

// A round yellow face: 0 smiling, 1 grinning with an open mouth, 2 winking.
Pixels Smile(int size, int kind) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;  // -1..1, y up
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = Coverage((r - 0.96f) * half);
            if (a <= 0) continue;
            float cr = 1.0f, cg = 0.83f, cb = 0.22f;
            if (r > 0.88f) cr = 0.9f, cg = 0.6f, cb = 0.1f;
            // An upright ellipse centred at (ex, 0.28). The divisors are its squared half axes,
            // about 0.11 across and 0.17 up.
            const auto eye = [&](float ex) { return (dx - ex) * (dx - ex) / 0.012f + (dy - 0.28f) * (dy - 0.28f) / 0.03f < 1; };
            const bool leftEye = eye(-0.32f);
            // The winking face replaces the right eye with a flat bar 0.32 wide and 0.1 high.
            const bool rightEye = kind == 2 ? std::abs(dy - 0.26f) < 0.05f && std::abs(dx - 0.32f) < 0.16f : eye(0.32f);
            const float mouthR = std::sqrt(dx * dx + (dy + 0.02f) * (dy + 0.02f));
            const bool lowerHalf = dy < -0.12f;
            // Both mouths come from a circle centred at dy = -0.02, of which the part below -0.12
            // is kept. The grin fills it out to radius 0.6; the other faces keep just the band
            // between 0.49 and 0.61.
            const bool mouth = kind == 1 ? lowerHalf && mouthR < 0.6f : lowerHalf && std::abs(mouthR - 0.55f) < 0.06f;
            if (leftEye || rightEye || mouth) cr = 0.35f, cg = 0.18f, cb = 0.05f;
            // Has to follow the mouth colour, which it replaces in the lowest part of the mouth.
            if (kind == 1 && mouth && dy < -0.45f) cr = 0.95f, cg = 0.35f, cb = 0.35f;  // the tongue
            p.Set(x, y, cr, cg, cb, a);
        }
    }
    return p;
}

// A five-pointed star, point up.
Pixels Star(int size) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    const float outer = half - 2, inner = outer * 0.45f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Angle from the top, folded into one point's half-sector (36 degrees).
            float a = std::atan2(dx, dy);
            const float sector = std::numbers::pi_v<float> / 5;
            // Folding lets one straight edge stand for all ten halves of the points. A pixel 50
            // degrees from the top becomes 50 + 36 = 86, then 14 after the remainder by 72, then
            // |14 - 36| = 22, its angle from the nearest tip at 72 degrees.
            a = std::abs(std::fmod(std::abs(a) + sector, 2 * sector) - sector);
            // The point's edge runs straight from the tip (angle 0, outer) to the notch (sector, inner).
            const float tx = 0, ty = outer, nx = inner * std::sin(sector), ny = inner * std::cos(sector);
            const float px = r * std::sin(a), py = r * std::cos(a);
            const float ex = nx - tx, ey = ny - ty;
            // Positive on the centre's side of the edge: at the centre itself it is outer * ex.
            // Dividing by the edge's length gives pixels, and the sign is flipped below because
            // Coverage takes negative as inside.
            const float cross = (px - tx) * ey - (py - ty) * ex;
            const float distance = cross / std::sqrt(ex * ex + ey * ey);
            p.Set(x, y, 1, 1, 1, Coverage(-distance));
        }
    }
    return p;
}

// Two upright bars.
Pixels PauseBars(int size) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Taking |x| folds both bars into one, centred 0.17 of the size from the middle. At
            // 128 pixels the centres are 21.8 out and the half width is 11.5, which leaves a gap
            // of about 20.5 between the bars.
            const float dx = std::abs(x + 0.5f - half) - size * 0.17f, dy = y + 0.5f - half;
            p.Set(x, y, 1, 1, 1, Coverage(RoundedDistance(dx, dy, size * 0.09f, size * 0.36f, size * 0.05f)));
        }
    }
    return p;
}

// A ring open at the top right with an arrow head: "again".
Pixels Restart(int size) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    const float radius = half * 0.62f, thickness = half * 0.16f;
    const float pi = std::numbers::pi_v<float>;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float angle = std::atan2(dy, dx);  // 0 right, pi/2 top
            float a = 0;
            // The band, 2 * thickness wide, is left out between 0.1 radians and pi / 2, which
            // opens the upper right quarter.
            if (!(angle > 0.1f && angle < pi / 2)) a = Coverage(std::abs(std::sqrt(dx * dx + dy * dy) - radius) - thickness);
            // Arrow head at the ring's end on the right, pointing up.
            const float hx = dx - radius, hy = dy - 0.1f * radius;
            const float headHalf = thickness * 2.4f;
            // The head's base lies at dy = 0.1 * radius, about where the gap begins, so it joins
            // the ring's end. Its half width shrinks evenly from headHalf to 0 over a height of
            // 1.2 * headHalf.
            if (hy >= 0 && hy <= headHalf * 1.2f && std::abs(hx) <= headHalf * (1 - hy / (headHalf * 1.2f))) a = 1;
            p.Set(x, y, 1, 1, 1, a);
        }
    }
    return p;
}

// A key lying flat: a ring for the bow, a shaft to the right and two teeth below it.
Pixels Key(int size) {
    Pixels p(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / s, v = (y + 0.5f) / s;
            const float dx = (u - 0.27f) * s, dy = (v - 0.5f) * s;
            // The bow's band runs from radius 0.09 to 0.23 of the size. The shaft starts at u =
            // 0.42, between the band's inner edge at 0.36 and its outer edge at 0.5, so the two
            // join without the shaft entering the hole.
            const float ring = std::abs(std::sqrt(dx * dx + dy * dy) - 0.16f * s) - 0.07f * s;
            const float shaft = std::max(std::abs(u - 0.68f) - 0.26f, std::abs(v - 0.5f) - 0.055f) * s;
            // max keeps the overlap of the two axis ranges, which makes a box. Both teeth reach up
            // to v = 0.5, inside the shaft, so no gap shows where they meet it.
            const float tooth1 = std::max(std::abs(u - 0.86f) - 0.04f, std::abs(v - 0.4f) - 0.1f) * s;
            const float tooth2 = std::max(std::abs(u - 0.72f) - 0.035f, std::abs(v - 0.42f) - 0.08f) * s;
            // The smallest distance wins, which merges the four parts into one shape.
            p.Set(x, y, 1, 1, 1, Coverage(std::min({ring, shaft, tooth1, tooth2})));
        }
    }
    return p;
}

// A play mark: a triangle pointing right.
Pixels Play(int size) {
    Pixels p(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / s, v = (y + 0.5f) / s;
            // Inside when left of both slanted edges and right of the back edge.
            const float back = (0.22f - u) * s;
            // The slanted edges meet at u = 0.86, v = 0.5. The factor 0.85 is about 1 / sqrt(1 +
            // 0.62 * 0.62) and turns the vertical offset into the distance at right angles to the
            // edge, so these sides are smoothed as evenly as the back.
            const float upper = ((v - 0.5f) - (0.86f - u) * 0.62f) * s * 0.85f;
            const float lower = ((0.5f - v) - (0.86f - u) * 0.62f) * s * 0.85f;
            p.Set(x, y, 1, 1, 1, Coverage(std::max({back, upper, lower})));
        }
    }
    return p;
}

// A tick.
Pixels Check(int size) {
    Pixels p(size, size);
    const float s = static_cast<float>(size);
    auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
        const float vx = bx - ax, vy = by - ay;
        // t is the nearest point's position along the segment. Clamping it to 0..1 measures beyond
        // the ends from the end points, which rounds them off. The ends must differ, or the
        // division would be by zero.
        const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        const float dx = px - ax - t * vx, dy = py - ay - t * vy;
        return std::sqrt(dx * dx + dy * dy);
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / s, v = (y + 0.5f) / s;
            // Both strokes share the point (0.4, 0.26), so their rounded ends form a closed
            // corner; 0.08 below is half the stroke's width.
            const float d = std::min(segment(u, v, 0.16f, 0.52f, 0.4f, 0.26f), segment(u, v, 0.4f, 0.26f, 0.86f, 0.76f));
            p.Set(x, y, 1, 1, 1, Coverage((d - 0.08f) * s));
        }
    }
    return p;
}

// A padlock: a rounded body with a ring-shaped shackle above it.
Pixels Lock(int size) {
    Pixels p(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f - 0.5f * s, py = y + 0.5f;
            const float body = RoundedDistance(px, py - 0.32f * s, 0.34f * s, 0.26f * s, 0.08f * s);
            const float ring = std::abs(std::sqrt(px * px + (py - 0.6f * s) * (py - 0.6f * s)) - 0.2f * s) - 0.06f * s;
            // Only the ring's part above 0.55 is kept; the huge distance makes min choose the body
            // elsewhere. The body reaches up to 0.58, so it covers the cut ends of the shackle.
            const float shackle = py > 0.55f * s ? ring : 1e9f;
            p.Set(x, y, 1, 1, 1, Coverage(std::min(body, shackle)));
        }
    }
    return p;
}

// Rays of light from the centre, fading outwards: twelve soft spokes.
Pixels Rays(int size) {
    Pixels p(size, size);
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float r = std::sqrt(dx * dx + dy * dy) / half;
            // The cosine peaks twelve times in a turn, and the cube narrows each peak: halfway
            // down its slope 0.5 becomes 0.125.
            const float spoke = std::pow(0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12), 3.0f);
            // In the corners r exceeds 1 and the product would turn negative, hence the clamp.
            p.Set(x, y, 1, 1, 1, std::clamp(spoke * (1 - r), 0.0f, 1.0f));
        }
    }
    return p;
}

struct Recipe {
    const char* name;
    // Null marks a name that is valid but has nothing to draw, as with "white".
    std::function<Pixels()> draw;
    // For "rounded", 96 pixels wide, 0.45 is 43.2 pixels. That exceeds the corner radius of 40
    // plus the one-pixel inset, so the whole corner lies within the border.
    engine::Vec4 border;  // fractions of the sprite, for nine-slice
    bool sliced;
};

// Built on first use and not changed afterwards, so the pointers that Find returns into it stay
// valid.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"white", nullptr, {0, 0, 0, 0}, false},
        {"rounded", [] { return Rounded(96, 40, 1); }, {0.45f, 0.45f, 0.45f, 0.45f}, true},
        {"soft", [] { return Rounded(96, 40, 30); }, {0.45f, 0.45f, 0.45f, 0.45f}, true},
        {"circle", [] { return Circle(128); }, {0, 0, 0, 0}, false},
        {"diamond", [] { return Diamond(128); }, {0, 0, 0, 0}, false},
        {"gear", [] { return Gear(128); }, {0, 0, 0, 0}, false},
        {"starGold", [] { return RatedStar(128, true); }, {0, 0, 0, 0}, false},
        {"starEmpty", [] { return RatedStar(128, false); }, {0, 0, 0, 0}, false},
        {"smileHappy", [] { return Smile(128, 0); }, {0, 0, 0, 0}, false},
        {"smileGrin", [] { return Smile(128, 1); }, {0, 0, 0, 0}, false},
        {"smileWink", [] { return Smile(128, 2); }, {0, 0, 0, 0}, false},
        {"star", [] { return Star(128); }, {0, 0, 0, 0}, false},
        {"pause", [] { return PauseBars(128); }, {0, 0, 0, 0}, false},
        {"restart", [] { return Restart(128); }, {0, 0, 0, 0}, false},
        {"key", [] { return Key(128); }, {0, 0, 0, 0}, false},
        {"play", [] { return Play(96); }, {0, 0, 0, 0}, false},
        {"check", [] { return Check(96); }, {0, 0, 0, 0}, false},
        {"lock", [] { return Lock(128); }, {0, 0, 0, 0}, false},
        {"rays", [] { return Rays(256); }, {0, 0, 0, 0}, false},
        {SprintBadgeNames[0], [] { return SprintBadge(128, SprintPlace::Meadow); }, {0, 0, 0, 0}, false},
        {SprintBadgeNames[1], [] { return SprintBadge(128, SprintPlace::Desert); }, {0, 0, 0, 0}, false},
        {SprintBadgeNames[2], [] { return SprintBadge(128, SprintPlace::Glacier); }, {0, 0, 0, 0}, false},
        {SprintBadgeNames[3], [] { return SprintBadge(128, SprintPlace::Evening); }, {0, 0, 0, 0}, false},
    };
    return recipes;
}

// Goes through the table in order and gives null for an unknown name, which callers have to test
// for.
const Recipe* Find(std::string_view name) {
    for (const Recipe& recipe : Recipes()) {
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

}  // namespace

ScreenSprites& ScreenSprites::Get() {
    return engine::World::Require().Service<ScreenSprites>();
}

// Copied from the table once, in table order, so a new recipe appears here without further work.
const std::vector<std::string>& ScreenSprites::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& recipe : Recipes()) out.emplace_back(recipe.name);
        return out;
    }();
    return names;
}

bool ScreenSprites::Has(std::string_view name) { return Find(name) != nullptr; }

bool ScreenSprites::IsSliced(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe != nullptr && recipe->sliced;
}

engine::ui::Sprite ScreenSprites::Sprite(std::string_view name) {
    if (auto it = _made.find(name); it != _made.end()) return it->second;
    const Recipe* recipe = Find(name);
    engine::ui::Sprite sprite;
    // An unknown name and a recipe without a drawing both end in a default sprite, which is not
    // stored in _made.
    if (recipe == nullptr || !recipe->draw) return sprite;
    const Pixels pixels = recipe->draw();
    sprite.border = recipe->border;
    sprite.size = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    auto* ui = engine::ui::UISystem::Get();
    // Without a UI system or an overlay there is nowhere to upload to; the texture then keeps its
    // default while border and size are still filled in.
    if (engine::Overlay* overlay = ui ? ui->GetOverlay() : nullptr) {
        sprite.texture = overlay->CreateTexture(pixels.width, pixels.height, pixels.rgba.data());
    }
    _made.emplace(std::string(name), sprite);
    return sprite;
}

}  // namespace packages::screens
