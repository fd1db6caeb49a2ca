/*
 * Chooses the ads presenter and ties its event subscriptions to the component's enabled state.
 * Awake must run first, because the other methods use the presenter without a check.
 */
#include "packages/ads/AdsManager.h"

#include "engine/core/World.h"
#include "packages/ads/AdsManagerPresenterImpl.h"
#include "packages/ads/NoAdsManagerPresenter.h"
#include "platform/ads/AdMediation.h"

namespace packages::ads {

void AdsManager::Awake() {
    if (noAdsBuild) {
        _adsManagerPresenter = std::make_unique<NoAdsManagerPresenter>();
    } else {
        _adsManagerPresenter = std::make_unique<AdsManagerPresenterImpl>(platform::AdMediation::Get());
    }
    _adsManagerPresenter->RequestPermissions();
}

void AdsManager::Start() {
    engine::SceneObject* object = engine::Find("AnalyticsManager");
    // Without the object the reference stays null, and listening starts all the same.
    _analyticsManager = object ? object->GetComponent<analytics::IAnalytics>() : nullptr;
    _adsManagerPresenter->StartListen(_analyticsManager);
    _listening = true;
}

void AdsManager::OnEnable() {
    // Before Start the analytics reference is not yet looked up, so the first subscription is left
    // to Start.
    if (_listening) _adsManagerPresenter->StartListen(_analyticsManager);
}

void AdsManager::OnDisable() { _adsManagerPresenter->OnDisabled(); }

}  // namespace packages::ads
