#include "engine/render/QualitySettings.h"

namespace engine {

int QualitySettings::ClampedAntiAliasing() {
    // Only the levels devices offer; anything else falls to the next lower one.
    if (antiAliasing >= 8) return 8;
    if (antiAliasing >= 4) return 4;
    if (antiAliasing >= 2) return 2;
    return 0;
}

}  // namespace engine
