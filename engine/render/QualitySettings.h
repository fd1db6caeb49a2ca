#pragma once
// Device quality choices made before the window or a render target exists.

namespace engine {

struct QualitySettings {
    // Multisampling level for the window and render targets: 0 (off), 2, 4 or 8. Read when they are created.
    static inline int antiAliasing = 0;
    static int ClampedAntiAliasing();
};

}  // namespace engine
