/*
 * Turns a press on the restart offer into a rewarded ad and, through the Reload callback handed to
 * ShowRewardedOnce, into a fresh load of the active scene. _asked guards the time between press
 * and answer, and _reloading blocks both methods once a reload has begun.
 */
#include "game/hero/CustomReloadScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/RewardedOnce.h"

namespace game::level {
namespace {
// Read as the restart reports it: 0 when no level was ever stored.
int StoredLevel() { return engine::Preferences::GetInt("Level", 0); }
}  // namespace

void CustomReloadScene::ReloadSceneForRewarded() {
    if (_asked || _reloading) return;
    // The click is counted before the ads lookup, so a press with no ads facade is still reported.
    if (auto* analytics = engine::FindObjectOfType<packages::analytics::AnalyticsManager>(true)) {
        analytics->RewardedRestartClicked(StoredLevel());
    }
    auto* ads = engine::FindObjectOfType<packages::ads::IAdsManagerView>(true);
    if (ads == nullptr) {
        engine::Log::Error("CustomReloadScene: no ads facade; no restart");
        return;
    }
    packages::screens::ShowRewardedOnce(*ads, Placement, *this, &CustomReloadScene::_asked, &CustomReloadScene::Reload);
}

void CustomReloadScene::Reload() {
    if (_reloading) return;
    _reloading = true;
    if (auto* analytics = engine::FindObjectOfType<packages::analytics::AnalyticsManager>(true)) {
        analytics->RewardedLevelRestarted(StoredLevel());
    }
    // The scene's own name is loaded again, and Single mode replaces what is loaded instead of
    // adding to it.
    const engine::Scene* active = engine::Scenes().ActiveScene();
    if (active == nullptr) {
        engine::Log::Error("CustomReloadScene: no active scene to load again");
        return;
    }
    engine::Scenes().LoadScene(active->Name(), engine::LoadMode::Single);
}

}  // namespace game::level
