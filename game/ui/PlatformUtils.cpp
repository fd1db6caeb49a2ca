#include "game/ui/PlatformUtils.h"

#include "engine/core/Screen.h"

namespace game::ui {

float PlatformUtils::Density() { return engine::Screen::Density(); }

float PlatformUtils::CalculateBannerHeight() { return 50.0f * Density(); }

}  // namespace game::ui
