/*
 * Sets the common contract that lets the ads facade work the same way with or without real ads.
 * Analytics comes in as an argument of the calls that may need it, and the outcome of a show comes
 * back through the actions passed in, not through a return value.
 */
#pragma once
// What the ads facade forwards to: the mediation-backed presenter or the no-ads one.
#include <string>

#include "packages/ads/AdActions.h"

namespace packages::ads {

class IAdsManagerPresenter {
public:
    virtual ~IAdsManagerPresenter() = default;
    virtual bool IsShowingInterstitialAd() const = 0;
    virtual void StartListen(const Analytics& analytics) = 0;
    virtual void OnDisabled() = 0;
    virtual void ShowBanner(const Analytics& analytics) = 0;
    virtual void DisplayBanner(const Analytics& analytics) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial(const Analytics& analytics) = 0;
    // The action means "carry on", not "the ad was seen": it also runs when no ad could be shown.
    virtual void ShowInterstitial(const std::string& adName, AdAction action, const Analytics& analytics) = 0;
    virtual void LoadRewarded(const Analytics& analytics) = 0;
    // A caller should hand over both actions, since which one runs depends on the implementation
    // and on how the show ends.
    virtual void ShowRewarded(const std::string& adName, AdAction action, AdAction notGranted, const Analytics& analytics) = 0;
    virtual void ShowRewardedReverse(const std::string& adName, AdAction action, AdAction notGranted,
                                     const Analytics& analytics) = 0;
    virtual void RequestPermissions() = 0;
    virtual bool InterstitialIsLoaded() const = 0;
    virtual bool RewardedIsLoaded() const = 0;
    virtual void ShowSplash() = 0;
};

}  // namespace packages::ads
