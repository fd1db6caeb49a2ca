/*
 * Builds the ad objects of a scene; the pacing object is looked up first and reused, while the
 * rest are created anew on each call.
 */
#include "game/content/AdsRig.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/BannerBackground.h"
#include "game/ads/InterstitialOptions.h"
#include "game/ads/InterstitialSkipConfiguration.h"
#include "game/ads/ZarvoAdsManager.h"

namespace game::content {

void AdsRig() {
    using namespace game::ads;
    // Without this lookup, each call would add another kept object of the same name.
    if (engine::Find(InterstitialSkipConfigurationComponent::ObjectName) == nullptr) {
        engine::SceneObject& pacing = engine::CreateObject(InterstitialSkipConfigurationComponent::ObjectName);
        pacing.AddComponent<InterstitialSkipConfigurationComponent>();
        engine::DontDestroyOnLoad(pacing);
    }
    engine::CreateObject("InterstitialOptions").AddComponent<InterstitialOptions>();

    engine::SceneObject& canvas = engine::ui::CreateUIObject(ZarvoAdsManager::CanvasName);
    canvas.AddComponent<engine::ui::Canvas>().sortingOrder = 5;
    engine::SceneObject& background = engine::ui::CreateUIObject(ZarvoAdsManager::AdsBackgroundName, &canvas);
    auto* rect = background.GetComponent<engine::ui::RectTransform>();
    // Both anchors lie on the canvas's bottom edge, 0 to 1 across, so the panel spans its full
    // width; the pivot at the bottom makes any height extend upward.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, 0};
    auto& image = background.AddComponent<engine::ui::Image>();
    image.color = {0.12f, 0.14f, 0.2f, 1};
    // Taps pass through the panel to whatever lies beneath.
    image.raycastTarget = false;
    background.AddComponent<AdsBackgroundRescalingComponent>();
    background.SetActive(false);
}

}  // namespace game::content
