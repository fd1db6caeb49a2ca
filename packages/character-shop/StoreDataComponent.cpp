/*
 * Opening the shop looks up the ads view while enabling, and Start then writes zero to the stored
 * level count, whatever it held before.
 */
#include "packages/character-shop/StoreDataComponent.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "packages/ads/IAdsManagerView.h"

namespace packages::character_shop {

void StoreDataComponent::OnEnable() {
    if (engine::SceneObject* ads = engine::Find("AdsManager", true)) _adsManager = ads->GetInterface<ads::IAdsManagerView>();
}

void StoreDataComponent::Start() { engine::Preferences::SetInt(CompletedLevelsPrefs, 0); }

}  // namespace packages::character_shop
