#include "game/content/SkyPictures.h"

#include <algorithm>
#include <cmath>

namespace game::content {

namespace {

constexpr float kTau = 6.2831853f;

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Ridge heights as a share of the picture's height; whole periods across it, so the picture's ends meet.
float FarRidge(float u) {
    return 0.62f + 0.14f * std::sin(kTau * 3 * u + 1.0f) + 0.07f * std::sin(kTau * 7 * u + 2.0f) +
           0.05f * std::fabs(std::sin(kTau * 13 * u + 0.3f));
}
float NearRidge(float u) { return 0.4f + 0.07f * std::sin(kTau * 5 * u + 0.5f) + 0.04f * std::sin(kTau * 11 * u + 3.0f); }

// Coverage of a pixel whose centre is `v` (in pixels) under a ridge `top` pixels high, smoothed over one pixel.
float Under(float top, float v) { return std::clamp(top - v + 0.5f, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<const engine::Texture> FadeUpPicture(float opaqueFrom) {
    constexpr int kHeight = 512;
    auto picture = std::make_shared<engine::Texture>("SkyFade", 2, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / kHeight;
        const float alpha = Smooth(0, opaqueFrom, v);
        for (int x = 0; x < 2; ++x) picture->SetPixel(x, y, {1, 1, 1, alpha});
    }
    return picture;
}

std::shared_ptr<const engine::Texture> SkylinePicture() {
    constexpr int kWidth = 1024, kHeight = 128;
    auto picture = std::make_shared<engine::Texture>("Skyline", kWidth, kHeight);
    for (int x = 0; x < kWidth; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / kWidth;
        const float far = FarRidge(u) * kHeight, near = NearRidge(u) * kHeight;
        for (int y = 0; y < kHeight; ++y) {
            const float v = static_cast<float>(y) + 0.5f;
            // The hills sink into the haze towards the picture's foot.
            const float mist = Smooth(0, 0.3f * kHeight, v);
            const float farAlpha = 0.5f * Under(far, v) * mist;
            const float nearAlpha = Under(near, v) * mist;
            const float nearShade = 0.8f + 0.15f * (1 - v / std::max(near, 1.0f));
            const float alpha = nearAlpha + farAlpha * (1 - nearAlpha);
            // Clear pixels keep the far ridge's white, so filtering never brings a dark fringe.
            const float shade = alpha > 0 ? (nearShade * nearAlpha + farAlpha * (1 - nearAlpha)) / alpha : 1.0f;
            picture->SetPixel(x, y, {shade, shade, shade, alpha});
        }
    }
    return picture;
}

}  // namespace game::content
