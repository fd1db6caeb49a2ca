#pragma once
// A small lit, fogged scene that shows the window and the renderer working before any game scene exists.

namespace examples {

inline constexpr const char* kDemoScene = "Demo";

// The block colours, left to right; tests look for them in the picture.
inline constexpr int kDemoBlockCount = 6;
struct DemoColor {
    float r, g, b;
};
inline constexpr DemoColor kDemoBlockColors[kDemoBlockCount] = {
    {0.90f, 0.15f, 0.15f}, {0.95f, 0.55f, 0.10f}, {0.95f, 0.90f, 0.15f},
    {0.20f, 0.80f, 0.25f}, {0.15f, 0.45f, 0.95f}, {0.65f, 0.25f, 0.90f},
};

void RegisterDemoScene();

}  // namespace examples
