#pragma once
// Device measures the screens need: the banner's height and whether the device is a tablet.
namespace game::ui {

class PlatformUtils {
public:
    // The platform's banner height in screen pixels: 50 logical pixels at the screen's density.
    static float CalculateBannerHeight();
    // The logical display density factor (1 at 160 dpi).
    static float Density();
};

}  // namespace game::ui
