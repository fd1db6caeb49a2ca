#include "game/app/StartupScene.h"

#include "engine/core/Core.h"
#include "game/ads/InGameAdSdkInitialization.h"
#include "game/content/LevelMap.h"
#include "game/content/ScreenScene.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/ads/AdsObjects.h"
#include "packages/analytics/startup/AnalyticsServicesObjects.h"
#include "packages/diagnostics/FPSSettings.h"
#include "packages/remote-config/RemoteConfigObject.h"
#include "packages/screens/AudioListenerController.h"

namespace game::app {

void RegisterStartupScene() {
    engine::SceneManager::Register(kStartupScene, [](engine::Scene& scene) {
        auto& settings = scene.CreateObject("FPSSettings");
        settings.AddComponent<packages::diagnostics::FPSSettings>();
        // The stored sound setting mutes or unmutes everything before anything plays.
        scene.CreateObject("AudioListener").AddComponent<packages::screens::AudioListenerController>();
        // The service objects are made once per run and kept across loads; the configuration comes
        // before the analytics objects, whose report of the configuration needs it.
        packages::remoteconfig::RemoteConfigObject::Create();
        packages::analytics::AnalyticsServicesObjects::Create();
        // The ads facade waits, inactive under "InitObject", until the loader has passed the consent on.
        engine::SceneObject* init = engine::Find(kInitObject, true);
        if (init == nullptr) {
            init = &scene.CreateObject(kInitObject);
            engine::DontDestroyOnLoad(*init);
        }
        packages::ads::AdsObjects::Create(false, init);
        game::InGameAdSdkInitialization::CreateKept();
        // The level store the loader preloads the first level from, the loading bar and the consent.
        content::LevelStore();
        content::RegisterScreenLayoutTypes();
        packages::screens::ScreenLayout::BuildScene(kStartupScene);
    });
}

}  // namespace game::app
