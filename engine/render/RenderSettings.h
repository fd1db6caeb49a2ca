#pragma once
// Scene-wide look: linear fog and the ambient light.
#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    // Back to the defaults; scene builders start from these.
    static void Reset();
    // 1 where there is no fog, 0 at and beyond the end distance; start == end means a hard edge there.
    static float FogFactor(float distance);
};

}  // namespace engine
