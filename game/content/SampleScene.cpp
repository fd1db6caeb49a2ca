#include "game/content/SampleScene.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/ads/InterstitialOptions.h"
#include "game/ads/ZarvoAdsManager.h"
#include "game/content/AdsRig.h"
#include "game/content/AimBar.h"
#include "game/content/CameraRig.h"
#include "game/content/EmojiFace.h"
#include "game/content/DailyMissionsRig.h"
#include "game/content/FinishAimPanel.h"
#include "game/content/FinishBlocks.h"
#include "game/content/HeroRig.h"
#include "game/content/LevelMap.h"
#include "game/content/SandboxScene.h"
#include "game/content/ShopCatalogue.h"
#include "game/content/ShopModels.h"
#include "game/shop/NativeShopReceiver.h"
#include "game/level/GameManager.h"
#include "game/content/ScreenScene.h"
#include "game/level/LoadingScenesComponent.h"
#include "packages/screens/BaseGameWrapper.h"
#include "game/level/CustomLevelLoader.h"

namespace game::content {

void BuildSampleScene(engine::Scene&) {
    // Cubes waiting to be cut are triggers; a floor is only what the hero can stand on.
    engine::Physics::SetQueriesHitTriggers(false);
    LevelServices(true);
    LevelStore();
    engine::SceneObject& manager = *engine::Find("GameManager");
    MapRig(manager, GameFinishes());
    auto& ads = manager.AddComponent<ads::ZarvoAdsManager>();
    manager.GetComponent<level::GameManager>()->zarvoAdsManager = &ads;
    AdsRig();
    ads._interstitialOptions = engine::FindObjectOfType<ads::InterstitialOptions>(true);
    // The screens manager's store and loader, and the screens scene beside this one.
    engine::SceneObject& levelManager = engine::CreateObject(LevelManagerName);
    levelManager.AddComponent<packages::screens::BaseGameWrapper>();
    levelManager.AddComponent<level::CustomLevelLoader>();
    levelManager.AddComponent<level::LoadingScenesComponent>();
    AimBar();
    FinishAimPanel();
    DailyMissionsRig();

    const HeroRig hero = BuildHeroRig({HeroStartX, 0.1f, 0});
    // The map comes on a later frame; the map builder lets the hero fall once the road is there.
    if (auto* body = hero.hero->GetComponent<engine::RigidBody>()) body->SetUseGravity(false);
    engine::SceneObject& camera = BuildCameraRig(*hero.hero);
    if (engine::SceneObject* view = camera.FindChild("CameraHead/Main Camera")) EmojiFace(*view);
    shop::RegisterShopReceivers();
    ShopCatalogue();
}

void RegisterSampleScene() {
    engine::SceneManager::Register(SampleSceneName, BuildSampleScene);
    RegisterShopModels();
    RegisterLookReceivers();
    RegisterScreenScene();
}

}  // namespace game::content
