/*
 * Derives the banner height, screen diagonal and tablet test from the engine's screen values; the
 * functions that take sizes depend only on their arguments and constants.
 */
#include "game/ui/PlatformUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace game::ui {

float PlatformUtils::Density() { return engine::Screen::Density(); }

float PlatformUtils::CalculateBannerHeight() { return 50.0f * Density(); }

float PlatformUtils::DiagonalInches(int width, int height, float dpi) {
    // Written as a negation so that NaN is rejected along with zero and negatives.
    if (!(dpi > 0)) return 0;
    return std::hypot(static_cast<float>(width) / dpi, static_cast<float>(height) / dpi);
}

bool PlatformUtils::IsTablet(int width, int height, float dpi) {
    const int shorter = std::min(width, height);
    if (shorter <= 0) return false;
    const float aspect = static_cast<float>(std::max(width, height)) / static_cast<float>(shorter);
    // Both limits are strict. 2048 by 1536 at 264 dpi gives an aspect of 1.33 and 2560 / 264,
    // about 9.7 inches.
    return aspect < TabletMaxAspect && DiagonalInches(width, height, dpi) > TabletDiagonalInches;
}

float PlatformUtils::DeviceDiagonalSizeInInches() {
    return DiagonalInches(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
}

bool PlatformUtils::IsAndroidTablet() { return IsTablet(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi()); }

}  // namespace game::ui
