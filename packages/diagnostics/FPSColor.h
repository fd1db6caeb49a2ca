#pragma once
// One colour band of the FPS counter: values at or above MinimumFPS take this colour.
#include "engine/core/Math.h"

namespace packages::diagnostics {

class FPSColor {
public:
    constexpr FPSColor(float r, float g, float b, float a, int minimum) : color(r, g, b, a), minimumFPS(minimum) {}

    constexpr engine::Color Color() const { return color; }
    constexpr int MinimumFPS() const { return minimumFPS; }

    engine::Color color;
    int minimumFPS;
};

}  // namespace packages::diagnostics
