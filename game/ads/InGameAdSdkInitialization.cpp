/*
 * Creates one lasting object whose component starts the video ad service as it awakes. Only the
 * app key and the consent flag vary in the configuration; the other fields are fixed here.
 */
#include "game/ads/InGameAdSdkInitialization.h"

#include "engine/core/World.h"
#include "packages/screens/BaseGameWrapper.h"
#include "platform/settings/Settings.h"

namespace game {

platform::InGameVideoAdConfig InGameAdSdkInitialization::Config(bool consentGiven) {
    platform::InGameVideoAdConfig config;
    config.appKey = platform::Settings::Get(platform::settings::kVideoAdAppKey);
    config.commerceFlowEnabled = false;
    config.gdprConsentAccepted = consentGiven;
    config.usPrivacyNoticeGiven = platform::PrivacyFlag::Yes;
    config.usPrivacyOptedOutOfSale = platform::PrivacyFlag::No;
    config.usPrivacyCoveredByAgreement = platform::PrivacyFlag::Unset;
    return config;
}

engine::SceneObject& InGameAdSdkInitialization::CreateKept() {
    // A repeated call returns the object already there, so the component is not added twice and
    // the service is not started again from here.
    if (engine::SceneObject* existing = engine::Find(ObjectName)) return *existing;
    engine::SceneObject& object = engine::CreateObject(ObjectName);
    object.AddComponent<InGameAdSdkInitialization>();
    engine::DontDestroyOnLoad(object);
    return object;
}

void InGameAdSdkInitialization::Awake() {
    // Consent is read once, at this moment; this component does not pass a later change on.
    packages::screens::BaseGameWrapper gameState;  // reads the store directly; holds nothing
    platform::InGameVideoAdService::Get().Initialize(Config(gameState.IsGDPRSigned()));
}

}  // namespace game
