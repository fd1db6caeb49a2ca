/*
 * Finds or builds the two persistent ads objects by name, so a repeated call hands back the facade
 * already made instead of a second one.
 */
#include "packages/ads/AdsObjects.h"

#include "engine/core/World.h"
#include "packages/ads/AdsInitialize.h"
#include "packages/ads/AdsManager.h"

namespace packages::ads {

engine::SceneObject& AdsObjects::Create(bool noAdsBuild, engine::SceneObject* parent) {
    if (!engine::Find("AdsInitialize")) {
        engine::SceneObject& initialize = engine::CreateObject("AdsInitialize");
        initialize.AddComponent<AdsInitialize>();
        engine::DontDestroyOnLoad(initialize);
    }
    if (engine::SceneObject* kept = engine::Find(AdsManager::ObjectName, true)) return *kept;
    engine::SceneObject& manager = engine::CreateObject(AdsManager::ObjectName, parent);
    manager.SetTag(AdsManager::ObjectName);
    // Comes before AddComponent, so under a parent the facade component joins an object that is
    // already inactive and waits for activation.
    if (parent != nullptr) manager.SetActive(false);
    manager.AddComponent<AdsManager>(noAdsBuild);
    engine::DontDestroyOnLoad(manager);
    return manager;
}

}  // namespace packages::ads
