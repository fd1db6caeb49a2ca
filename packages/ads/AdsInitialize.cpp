/*
 * Hands the mediation service its SDK key and then initializes it, in that order so the key is
 * there when the SDK starts. StartAdsInit does nothing until Awake has made the presenter.
 */
#include "packages/ads/AdsInitialize.h"

#include "platform/ads/AdMediation.h"
#include "platform/settings/Settings.h"

namespace packages::ads {

void AdsInitializePresenterImpl::AdsInit(const std::string& /*key*/) {
    platform::AdMediation& mediation = platform::AdMediation::Get();
    mediation.OnSdkInitializedEvent.AddListener([] {});
    mediation.SetSdkKey(platform::Settings::Get(platform::settings::kMediationSdkKey));
    mediation.InitializeSdk();
}

void AdsInitialize::StartAdsInit() {
    if (_adsInitializePresenter) _adsInitializePresenter->AdsInit("ads");
}

}  // namespace packages::ads
