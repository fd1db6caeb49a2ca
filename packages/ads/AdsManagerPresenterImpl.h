#pragma once
// The ads facade over the mediation service, one wrapper per format.
#include <memory>
#include <optional>

#include "packages/ads/BannerAdImpl.h"
#include "packages/ads/IAdsManagerPresenter.h"
#include "packages/ads/InterstitialAdImpl.h"
#include "packages/ads/RewardedAdImpl.h"

namespace packages::ads {

class AdsManagerPresenterImpl final : public IAdsManagerPresenter {
public:
    explicit AdsManagerPresenterImpl(platform::AdMediation& mediation) : _mediation(&mediation) {}

    bool IsShowingInterstitialAd() const override { return _interstitialImpl && _interstitialImpl->IsShowingInterstitialAd(); }
    // Builds the wrappers on first use and subscribes their handlers; again after OnDisabled.
    void StartListen(const Analytics& analytics) override;
    void OnDisabled() override;
    // The banner is created once; later calls show the existing one.
    void ShowBanner(const Analytics& analytics) override;
    void DisplayBanner(const Analytics& analytics) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial(const Analytics& analytics) override;
    void ShowInterstitial(const std::string& adName, AdAction action, const Analytics& analytics) override;
    void LoadRewarded(const Analytics& analytics) override;
    void ShowRewarded(const std::string& adName, AdAction action, AdAction notGranted, const Analytics& analytics) override;
    void ShowRewardedReverse(const std::string& adName, AdAction action, AdAction notGranted,
                             const Analytics& analytics) override;
    void RequestPermissions() override {}
    bool InterstitialIsLoaded() const override;
    bool RewardedIsLoaded() const override;
    void ShowSplash() override {}

private:
    platform::AdMediation* _mediation;  // a service of the world, which outlives the facade
    std::unique_ptr<BannerAdImpl> _bannerImpl;
    std::unique_ptr<InterstitialAdImpl> _interstitialImpl;
    std::unique_ptr<RewardedAdImpl> _rewardedImpl;
    bool _bannerCreated = false;
};

}  // namespace packages::ads
