/*
 * Activates the app at once if the SDK is already initialised, otherwise starts it and leaves
 * activation to the completion callback.
 */
#include "packages/analytics/startup/SocialSdkInit.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/social/SocialSdk.h"

namespace packages::analytics {

void SocialSdkInit::Awake() {
    auto& sdk = platform::SocialSdk::Get();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // Both callbacks are static, so they need no live component when the SDK calls them.
    sdk.Init(&SocialSdkInit::OnInitComplete, &SocialSdkInit::OnHideUnity);
}

void SocialSdkInit::OnInitComplete() {
    auto& sdk = platform::SocialSdk::Get();
    // Completion does not mean success, so the state is asked again.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        engine::Log::Info("Social SDK initialised");
    } else {
        engine::Log::Info("Social SDK failed to initialise");
    }
}

void SocialSdkInit::OnHideUnity(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace packages::analytics
