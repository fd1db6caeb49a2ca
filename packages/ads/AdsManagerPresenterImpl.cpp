/*
 * Carries out ad requests on the mediation service: banners, loading and readiness directly,
 * showing full-screen ads through one interstitial and one rewarded helper. StartListen makes the
 * helpers; until then a show request takes a fallback path that runs one of the caller's actions,
 * if given. The helpers survive a disable, so enabling again subscribes the same objects.
 */
#include "packages/ads/AdsManagerPresenterImpl.h"

#include "engine/core/Log.h"
#include "packages/ads/AdUnits.h"

namespace packages::ads {

namespace {
constexpr engine::Color kBannerBackground{1, 1, 1, 1};
}

void AdsManagerPresenterImpl::StartListen(const Analytics& /*analytics*/) {
    if (!_bannerImpl) _bannerImpl = std::make_unique<BannerAdImpl>(*_mediation);
    if (!_interstitialImpl) _interstitialImpl = std::make_unique<InterstitialAdImpl>(*_mediation);
    if (!_rewardedImpl) _rewardedImpl = std::make_unique<RewardedAdImpl>(*_mediation);
    _bannerImpl->Subscribe();
    _interstitialImpl->Subscribe();
    _rewardedImpl->Subscribe();
}

void AdsManagerPresenterImpl::OnDisabled() {
    // The checks cover a disable that comes before the first StartListen.
    if (_bannerImpl) _bannerImpl->Unsubscribe();
    if (_interstitialImpl) _interstitialImpl->Unsubscribe();
    if (_rewardedImpl) _rewardedImpl->Unsubscribe();
}

void AdsManagerPresenterImpl::ShowBanner(const Analytics& /*analytics*/) {
    const std::string unit = AdUnits::Banner();
    // The banner is created and coloured once; later calls, also after HideBanner, only show it
    // again.
    if (!_bannerCreated) {
        _mediation->CreateBanner(unit, platform::BannerPosition::BottomCenter);
        _mediation->SetBannerBackgroundColor(unit, kBannerBackground);
        _bannerCreated = true;
    }
    _mediation->ShowBanner(unit);
}

// Leaves creation to ShowBanner and does not touch the created flag.
void AdsManagerPresenterImpl::DisplayBanner(const Analytics& /*analytics*/) { _mediation->ShowBanner(AdUnits::Banner()); }

void AdsManagerPresenterImpl::HideBanner() { _mediation->HideBanner(AdUnits::Banner()); }

void AdsManagerPresenterImpl::DestroyBanner() {
    _mediation->DestroyBanner(AdUnits::Banner());
    // Lets the next ShowBanner create a new banner; with the flag still set it would try to show
    // the destroyed one.
    _bannerCreated = false;
}

void AdsManagerPresenterImpl::LoadInterstitial(const Analytics& /*analytics*/) {
    _mediation->LoadInterstitial(AdUnits::Interstitial());
}

void AdsManagerPresenterImpl::ShowInterstitial(const std::string& adName, AdAction action, const Analytics& /*analytics*/) {
    if (!_interstitialImpl) {
        // Before the facade has started there is nothing to show with; the game goes on.
        engine::Log::Info(engine::Cat("Interstitial is not ready with action: ", Describe(adName, action), "."));
        if (action) action();
        return;
    }
    _interstitialImpl->ShowInterstitial(adName, std::move(action));
}

void AdsManagerPresenterImpl::LoadRewarded(const Analytics& /*analytics*/) { _mediation->LoadRewardedAd(AdUnits::Rewarded()); }

void AdsManagerPresenterImpl::ShowRewarded(const std::string& adName, AdAction action, AdAction notGranted,
                                           const Analytics& /*analytics*/) {
    if (!_rewardedImpl) {
        engine::Log::Error("Rewarded video asked for before the ads facade started");
        // Unlike the interstitial path, the action is not run, since no ad was watched to earn it.
        // Without a notGranted action the log line is the only trace.
        if (notGranted) notGranted();
        return;
    }
    // The mode is stored in the helper that both kinds of rewarded ad share, so it is set before
    // each show; otherwise an earlier ShowRewardedReverse would carry over.
    _rewardedImpl->SetReverseReward(false);
    _rewardedImpl->ShowRewardPrivate(adName, std::move(action), std::move(notGranted));
}

void AdsManagerPresenterImpl::ShowRewardedReverse(const std::string& adName, AdAction action, AdAction notGranted,
                                                  const Analytics& /*analytics*/) {
    if (!_rewardedImpl) {
        engine::Log::Error("Rewarded video asked for before the ads facade started");
        if (notGranted) notGranted();
        return;
    }
    // Must come before the show call for the same reason: an earlier ShowRewarded leaves the mode
    // at false.
    _rewardedImpl->SetReverseReward(true);
    _rewardedImpl->ShowRewardPrivate(adName, std::move(action), std::move(notGranted));
}

// Asks the service, not the helper, so it can be true before StartListen, while ShowInterstitial
// would still run the action without an ad.
bool AdsManagerPresenterImpl::InterstitialIsLoaded() const { return _mediation->IsInterstitialReady(AdUnits::Interstitial()); }

bool AdsManagerPresenterImpl::RewardedIsLoaded() const { return _mediation->IsRewardedAdReady(AdUnits::Rewarded()); }

}  // namespace packages::ads
