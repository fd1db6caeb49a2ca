#pragma once
// The frame rate a frame time stands for: the whole part of 1 / seconds in single precision.
#include <cmath>
#include <limits>
#include <optional>

namespace packages::diagnostics {

// None for a frame time of 0, a negative one or one that is not a number: such a frame is skipped.
inline std::optional<int> FrameRateOf(float unscaledDeltaTime) {
    if (!(unscaledDeltaTime > 0.0f)) return std::nullopt;
    const float fps = 1.0f / unscaledDeltaTime;
    // Frame times too small to matter would overflow an int; they read as the largest rate.
    if (!(fps < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(fps);
}

}  // namespace packages::diagnostics
