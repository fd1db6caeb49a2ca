#pragma once
// Device measures the screens need: the banner's height and whether the device is a tablet.
namespace game::ui {

class PlatformUtils {
public:
    static constexpr float TabletDiagonalInches = 6.5f;
    static constexpr float TabletMaxAspect = 2.0f;

    // The platform's banner height in screen pixels: 50 logical pixels at the screen's density.
    static float CalculateBannerHeight();
    // The logical display density factor (1 at 160 dpi).
    static float Density();
    static bool IsIpad() { return false; }
    // A screen less than twice as long as it is wide and more than 6.5 inches across.
    static bool IsAndroidTablet();
    static float DeviceDiagonalSizeInInches();

    // The same measures for a given screen; a dpi of 0 or less measures 0 inches.
    static bool IsTablet(int width, int height, float dpi);
    static float DiagonalInches(int width, int height, float dpi);
};

}  // namespace game::ui
