/*
 * Offers a restart on the final screen after a delay. Start launches one routine that records the
 * level kind and stars, waits, gives up if the final screen has already moved on, and otherwise
 * activates the button that Choose picks. The ad state is read after the wait, so an ad that
 * finishes loading meanwhile still counts.
 */
#include "game/ui/CustomFinalButtonsController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/ILevelMap.h"
#include "packages/ads/IAdsManagerView.h"

namespace game::ui {

// Three stars on a crystal level fall through to the ad test, just as two stars do: (3, true,
// true) gives Rewarded and (3, true, false) gives None.
CustomFinalButtonsController::Offer CustomFinalButtonsController::Choose(int stars, bool crystalLevel, bool rewardedLoaded) {
    if (stars == 3 && !crystalLevel) return Offer::Free;
    return rewardedLoaded ? Offer::Rewarded : Offer::None;
}

void CustomFinalButtonsController::Start() { StartRoutine(Show()); }

engine::Routine CustomFinalButtonsController::Show() {
    // The level and its stars as they are when the screen opens: a "next" press advances the level.
    const engine::SceneObject* manager = engine::Find(GameManagerName);
    const engine::Ref<ILevelMap> map = manager ? manager->GetInterface<ILevelMap>() : nullptr;
    // Without a map the routine goes on and treats the level as an ordinary one, so three stars
    // still earn the free restart.
    if (!map) engine::Log::Error("MapBuilder is null");
    const bool crystal = map && map->isCrystalLevel();
    const int stars = engine::Preferences::GetInt(ResultLevelStarsPrefs, 0);
    co_await engine::Seconds(delayButtonsShow);
    if (const auto* screen = GetComponent<FinalScreenCustom>(); screen && screen->NextStarted()) co_return;
    const engine::SceneObject* adsObject = engine::Find("AdsManager", true);
    const auto* ads = adsObject ? adsObject->GetComponent<packages::ads::IAdsManagerView>() : nullptr;
    switch (Choose(stars, crystal, ads != nullptr && ads->RewardedIsLoaded())) {
        case Offer::Free:
            if (auto* button = defaultButtonRestart.Get()) button->SetActive(true);
            break;
        case Offer::Rewarded:
            if (auto* button = rewardButtonRestart.Get()) button->SetActive(true);
            break;
        case Offer::None: break;
    }
}

}  // namespace game::ui
