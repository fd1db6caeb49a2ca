#include "game/ads/ZarvoAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/ILevelStartState.h"
#include "packages/ads/AdsManager.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::ads {

void ZarvoAdsManager::Start() { StartRoutine(StartRoutine_()); }

engine::Routine ZarvoAdsManager::StartRoutine_() {
    co_await engine::Seconds(StartDelay);
    if (engine::SceneObject* ads = engine::Find(packages::ads::AdsManager::ObjectName)) {
        _adsManager = ads->GetComponent<packages::ads::AdsManager>();
    }
    try {
        _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("ZarvoAdsManager: no configuration: ", e.what()));
    }
    if (auto* facade = _adsManager.Get()) {
        if (!facade->InterstitialIsLoaded()) facade->LoadInterstitial();
        if (!facade->RewardedIsLoaded()) facade->LoadRewarded();
    } else {
        // Scenes run without the ads objects (tests, the bot): the level still starts, without ads.
        engine::Log::Warning("ZarvoAdsManager: no \"AdsManager\" object; no ads in this level");
    }
    engine::SceneObject* managerObject = engine::Find("GameManager");
    auto* manager = managerObject ? managerObject->GetComponent<ILevelStartState>() : nullptr;
    if (manager == nullptr) {
        engine::Log::Error("ZarvoAdsManager: no GameManager on \"GameManager\"; the level has no start state");
        co_return;
    }
    manager->BeginStartState();
}

int ZarvoAdsManager::CurrentLevel() const {
    auto* wrapper = engine::FindObjectOfType<packages::screens::BaseGameWrapper>();
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

bool ZarvoAdsManager::IsShowingInterstitialAd() const {
    const auto* facade = _adsManager.Get();
    return facade != nullptr && facade->IsShowingInterstitialAd();
}

bool ZarvoAdsManager::CanShowInterstitial() const {
    const auto* facade = _adsManager.Get();
    if (facade == nullptr || !facade->InterstitialIsLoaded() || !_lunavexConfig) return false;
    return CurrentLevel() >= _lunavexConfig->InterstitialAdStartingLevel();
}

void ZarvoAdsManager::ShowInterstitial(const std::string& adName, packages::ads::AdAction action) {
    if (CanShowInterstitial()) {
        _adsManager->ShowInterstitial(adName, std::move(action));
        return;
    }
    if (action) action();
}

bool ZarvoAdsManager::ShouldShowBanner() const {
    return _lunavexConfig && CurrentLevel() >= _lunavexConfig->BannerAdStartingLevel();
}

void ZarvoAdsManager::ShowBanner() {
    if (auto* facade = _adsManager.Get(); facade && ShouldShowBanner()) facade->ShowBanner();
}

}  // namespace game::ads
