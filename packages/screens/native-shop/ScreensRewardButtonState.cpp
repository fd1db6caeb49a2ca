/*
 * Keeps a rewarded button in step with whether an ad is ready. Enabling it looks up the ads
 * manager and the button, refreshes at once and starts a routine that repeats the refresh;
 * subclasses narrow when it may be pressed through Usable.
 */
#include "packages/screens/native-shop/ScreensRewardButtonState.h"

#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop {

void ScreensRewardButtonState::OnEnable() {
    if (ads::IAdsManagerView* ads = FindAds()) _adsManager = dynamic_cast<engine::Component*>(ads);
    _currentButton = GetComponent<engine::ui::Button>();
    // Poll waits before its first refresh, so without this call the button would keep its old look
    // for a second.
    Refresh();
    StartRoutine(Poll());
}

ads::IAdsManagerView* ScreensRewardButtonState::Ads() const {
    return dynamic_cast<ads::IAdsManagerView*>(_adsManager.Get());
}

void ScreensRewardButtonState::Refresh() {
    const bool ready = RewardedReady(Ads());
    if (auto* off = adsOffImage.Get()) off->SetActive(!ready);
    // A used-up button with an ad ready shows no ads-off picture, yet cannot be pressed.
    if (auto* button = _currentButton.Get()) button->interactable = ready && Usable();
}

engine::Routine ScreensRewardButtonState::Poll() {
    for (;;) {
        co_await engine::Seconds(PollSeconds);
        Refresh();
    }
}

}  // namespace packages::screens::nativeshop
