/*
 * Keeps one process-wide set of screen values behind static accessors, replacing zero or negative
 * sizes and densities with usable ones.
 */
#include "engine/core/Screen.h"

#include <optional>

namespace engine {
namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = Screen::DefaultDpi;
    // Empty means the whole screen, worked out at each read, so it follows SetSize; a set area
    // stays as given.
    std::optional<Rect> safeArea;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
// The default 240 dpi over 160 gives 1.5.
float Screen::Density() { return State().dpi / BaseDpi; }
Rect Screen::SafeArea() {
    const auto& s = State();
    return s.safeArea.value_or(Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}
void Screen::SetSize(int width, int height) {
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { State().dpi = dpi > 0 ? dpi : DefaultDpi; }
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::ResetSafeArea() { State().safeArea.reset(); }

}  // namespace engine
