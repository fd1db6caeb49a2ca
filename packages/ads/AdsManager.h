#pragma once
// All advertising goes through this component on the scene object "AdsManager". It forwards every
// operation to its presenter: the mediation-backed one, or with noAdsBuild one that shows nothing
// and completes every request at once. Its ad-event handlers are subscribed while it is enabled.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "packages/ads/IAdsManagerPresenter.h"
#include "packages/ads/IAdsManagerView.h"

namespace packages::ads {

class AdsManager final : public engine::Behaviour, public IAdsManagerView {
public:
    static constexpr const char* ObjectName = "AdsManager";

    explicit AdsManager(bool noAdsBuildSetting = false) : noAdsBuild(noAdsBuildSetting) {}
    // A second facade would subscribe a second set of handlers to the same service.
    AdsManager(const AdsManager&) = delete;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsShowingInterstitialAd() const override { return _adsManagerPresenter->IsShowingInterstitialAd(); }
    bool InterstitialIsLoaded() const override { return _adsManagerPresenter->InterstitialIsLoaded(); }
    bool RewardedIsLoaded() const override { return _adsManagerPresenter->RewardedIsLoaded(); }
    void ShowBanner() override { _adsManagerPresenter->ShowBanner(_analyticsManager); }
    void DisplayBanner() override { _adsManagerPresenter->DisplayBanner(_analyticsManager); }
    void HideBanner() override { _adsManagerPresenter->HideBanner(); }
    void DestroyBanner() override { _adsManagerPresenter->DestroyBanner(); }
    void LoadInterstitial() override { _adsManagerPresenter->LoadInterstitial(_analyticsManager); }
    void ShowInterstitial(const std::string& adName, AdAction action) override {
        _adsManagerPresenter->ShowInterstitial(adName, std::move(action), _analyticsManager);
    }
    void ShowRewarded(const std::string& adName, AdAction action, AdAction notGranted = {}) override {
        _adsManagerPresenter->ShowRewarded(adName, std::move(action), std::move(notGranted), _analyticsManager);
    }
    void ShowRewardedReverse(const std::string& adName, AdAction action, AdAction notGranted = {}) override {
        _adsManagerPresenter->ShowRewardedReverse(adName, std::move(action), std::move(notGranted), _analyticsManager);
    }
    void ShowSplash() override { _adsManagerPresenter->ShowSplash(); }
    void LoadRewarded() { _adsManagerPresenter->LoadRewarded(_analyticsManager); }

    const bool noAdsBuild;

private:
    std::unique_ptr<IAdsManagerPresenter> _adsManagerPresenter;
    Analytics _analyticsManager;
    bool _listening = false;  // started once; enable and disable subscribe and unsubscribe again
};

}  // namespace packages::ads
