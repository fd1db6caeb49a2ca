#pragma once
// The ads facade as callers see it.
#include <string>

#include "packages/ads/AdActions.h"

namespace packages::ads {

class IAdsManagerView {
public:
    virtual ~IAdsManagerView() = default;
    virtual bool IsShowingInterstitialAd() const = 0;
    virtual bool InterstitialIsLoaded() const = 0;
    virtual bool RewardedIsLoaded() const = 0;
    virtual void ShowBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& adName, AdAction action) = 0;
    // `notGranted` runs when the ad could not be shown, so the caller can restore its state.
    virtual void ShowRewarded(const std::string& adName, AdAction action, AdAction notGranted = {}) = 0;
    virtual void ShowRewardedReverse(const std::string& adName, AdAction action, AdAction notGranted = {}) = 0;
    virtual void ShowSplash() = 0;
};

}  // namespace packages::ads
