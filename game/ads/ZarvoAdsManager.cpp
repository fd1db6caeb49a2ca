/*
 * Finds the ads objects shortly after the scene starts, preloads ads and then begins the level's
 * start state. Later requests go through gates that combine the facade, the configuration and the
 * current level. The references stay empty until the start routine has found their objects, and
 * the gates treat an empty facade or configuration as a reason to show nothing, so gameplay goes
 * on without ads.
 */
#include "game/ads/ZarvoAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/ILevelStartState.h"
#include "game/ads/InterstitialOptions.h"
#include "game/ads/InterstitialSkipConfiguration.h"
#include "packages/ads/AdsManager.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::ads {

void ZarvoAdsManager::Start() { StartRoutine(StartRoutine_()); }

engine::Routine ZarvoAdsManager::StartRoutine_() {
    // Until this delay has passed no facade is known, so an interstitial request made meanwhile
    // just runs its action.
    co_await engine::Seconds(StartDelay);
    if (engine::SceneObject* ads = engine::Find(packages::ads::AdsManager::ObjectName)) {
        _adsManager = ads->GetComponent<packages::ads::AdsManager>();
    }
    if (engine::SceneObject* canvas = engine::Find(CanvasName)) {
        if (engine::SceneObject* background = canvas->FindChild(AdsBackgroundName)) _adsBackground = background;
    }
    // If this fails, the configuration stays null, which blocks both interstitials and banners
    // while the level still starts.
    if (!_lunavexConfig) {
        try {
            _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
        } catch (const std::exception& e) {
            engine::Log::Error(engine::Cat("ZarvoAdsManager: no configuration: ", e.what()));
        }
    }
    // This lookup is fatal when the schedule is absent, unlike the ads object, whose absence only
    // logs a warning.
    _interstitialSkipConfiguration = &InterstitialSkipFactory::Find();
    if (auto* facade = _adsManager.Get()) {
        if (!facade->InterstitialIsLoaded()) facade->LoadInterstitial();
        if (!facade->RewardedIsLoaded()) facade->LoadRewarded();
    } else {
        // Scenes run without the ads objects (tests, the bot): the level still starts, without ads.
        engine::Log::Warning("ZarvoAdsManager: no \"AdsManager\" object; no ads in this level");
    }
    // Comes last, so the references and the configuration are settled before the level begins. The
    // component is looked up by its interface, which keeps this class independent of the level
    // code.
    engine::SceneObject* managerObject = engine::Find("GameManager");
    auto* manager = managerObject ? managerObject->GetComponent<ILevelStartState>() : nullptr;
    if (manager == nullptr) {
        engine::Log::Error("ZarvoAdsManager: no GameManager on \"GameManager\"; the level has no start state");
        co_return;
    }
    manager->BeginStartState();
}

int ZarvoAdsManager::CurrentLevel() {
    auto* wrapper = BaseWrapper();
    // Without a wrapper the level counts as 1, so a starting level of 3 keeps ads away and a
    // starting level of 1 lets them pass.
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

bool ZarvoAdsManager::IsShowingInterstitialAd() const {
    const auto* facade = _adsManager.Get();
    return facade != nullptr && facade->IsShowingInterstitialAd();
}

bool ZarvoAdsManager::CanShowInterstitial() {
    for (const auto& check : _checkObjects) {
        if (const engine::SceneObject* object = check.Get(); object && object->ActiveInHierarchy()) return false;
    }
    const auto* facade = _adsManager.Get();
    if (facade == nullptr || !facade->InterstitialIsLoaded()) return false;
    if (const auto* options = _interstitialOptions.Get(); options && options->DisableInterstitial()) return false;
    if (!_lunavexConfig || CurrentLevel() < _lunavexConfig->InterstitialAdStartingLevel()) return false;
    auto* schedule = _interstitialSkipConfiguration.Get();
    // Asking the schedule can use up a queue entry and restart its timer, so this method is not a
    // mere query. Ask once for each request: ShowInterstitial already does so itself, and a check
    // made just before it would count as a request of its own. Without a schedule there is no
    // pacing.
    return schedule == nullptr || !schedule->Skip();
}

void ZarvoAdsManager::ShowInterstitial(const std::string& adName, packages::ads::AdAction action) {
    if (CanShowInterstitial()) {
        _adsManager->ShowInterstitial(adName, std::move(action));
        return;
    }
    // With no ad to wait for, the caller's action runs at once, before this method returns; an
    // empty action is allowed.
    if (action) action();
}

bool ZarvoAdsManager::ShouldShowBanner() {
    return _lunavexConfig && CurrentLevel() >= _lunavexConfig->BannerAdStartingLevel();
}

void ZarvoAdsManager::SetBackgroundActive(bool active) {
    if (engine::SceneObject* background = _adsBackground.Get()) background->SetActive(active);
}

void ZarvoAdsManager::ShowBanner() {
    auto* facade = _adsManager.Get();
    // A closed gate leaves the banner and its background as they are, whereas DisplayBanner hides
    // both.
    if (facade == nullptr || !ShouldShowBanner()) return;
    SetBackgroundActive(true);
    facade->ShowBanner();
}

void ZarvoAdsManager::DisplayBanner() {
    auto* facade = _adsManager.Get();
    if (facade == nullptr) return;
    if (!ShouldShowBanner()) {
        HideBanner();
        return;
    }
    SetBackgroundActive(true);
    facade->DisplayBanner();
}

void ZarvoAdsManager::HideBanner() {
    // The background is switched off even when there is no facade, so no empty panel stays on
    // screen.
    SetBackgroundActive(false);
    if (auto* facade = _adsManager.Get()) facade->HideBanner();
}

}  // namespace game::ads
