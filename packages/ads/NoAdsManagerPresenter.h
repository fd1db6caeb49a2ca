/*
 * Stands in for the mediation-backed presenter by running the caller's action inside the show call
 * itself, with no state, events or analytics involved.
 */
#pragma once
// For builds without ads: nothing is shown, everything is "loaded", every show completes at once.
#include "packages/ads/IAdsManagerPresenter.h"

namespace packages::ads {

class NoAdsManagerPresenter final : public IAdsManagerPresenter {
public:
    bool IsShowingInterstitialAd() const override { return false; }
    void StartListen(const Analytics&) override {}
    void OnDisabled() override {}
    void ShowBanner(const Analytics&) override {}
    void DisplayBanner(const Analytics&) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void LoadInterstitial(const Analytics&) override {}
    // The action runs before this call returns, so the caller must have finished its own
    // preparations by then.
    void ShowInterstitial(const std::string&, AdAction action, const Analytics&) override { Run(action); }
    void LoadRewarded(const Analytics&) override {}
    // The unnamed second action is dropped: this show cannot fail, so the reward action is the one
    // that runs.
    void ShowRewarded(const std::string&, AdAction action, AdAction, const Analytics&) override { Run(action); }
    void ShowRewardedReverse(const std::string&, AdAction action, AdAction, const Analytics&) override { Run(action); }
    void RequestPermissions() override {}
    // Answers true so that a caller who checks before offering a show still goes on to it.
    bool InterstitialIsLoaded() const override { return true; }
    bool RewardedIsLoaded() const override { return true; }
    void ShowSplash() override {}

private:
    static void Run(const AdAction& action) {
        // Callers may pass an empty action, which is skipped.
        if (action) action();
    }
};

}  // namespace packages::ads
