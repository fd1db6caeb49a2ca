#pragma once
// The screen the game draws to: size in pixels, density and the safe area; set by the display device.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

class Screen {
public:
    // A phone's density; the desktop window keeps it, a test or a device sets its own.
    static constexpr float DefaultDpi = 240;
    // The density factor counts from 160 dpi.
    static constexpr float BaseDpi = 160;

    static int Width();
    static int Height();
    static float Dpi();
    static float Density();
    // Full screen unless a test or device sets it.
    static Rect SafeArea();
    static void SetSize(int width, int height);
    // A dpi of 0 or less gives the default back.
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void ResetSafeArea();
};

}  // namespace engine
