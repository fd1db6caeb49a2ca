/*
 * Sets the shared fog and ambient defaults and computes linear fog from them.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogStartDistance = 0;
    fogEndDistance = 300;
    ambientLight = {0.2f, 0.2f, 0.2f, 1};
}

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 1;
    // Without a positive span the division below is unusable, so fog becomes a hard edge at the
    // end distance.
    if (fogEndDistance <= fogStartDistance) return distance < fogEndDistance ? 1.0f : 0.0f;
    // 1 is clear and 0 is full fog: from 0 to 300, distance 75 gives 225 / 300 = 0.75.
    return Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance));
}

}  // namespace engine
