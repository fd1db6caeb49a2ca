#include "game/ads/BannerBackground.h"

#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PlatformUtils.h"

namespace game::ads {

float AndroidBannerBackground::Height() const {
    const engine::Rect safe = engine::Screen::SafeArea();
    float offset = 0;
    // A safe area that stops short of the top edge is a device with insets: the bottom one lifts the banner.
    if (engine::Screen::Height() != static_cast<int>(safe.y + safe.height)) offset = static_cast<float>(static_cast<int>(safe.y));
    // The banner's height plus the density, as the device reports it.
    return offset + (ui::PlatformUtils::CalculateBannerHeight() + ui::PlatformUtils::Density());
}

void AdsBackgroundRescalingComponent::Awake() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return;
    const AndroidBannerBackground banner;
    rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, banner.Height());
    rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, static_cast<float>(engine::Screen::Width()));
}

}  // namespace game::ads
