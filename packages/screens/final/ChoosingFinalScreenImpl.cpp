/*
 * Asks the view which of two variants to show, hides the other, activates the chosen one and then
 * hands it the diamonds and stars the view holds. When the chosen variant is missing it logs and
 * returns before touching either.
 */
#include "packages/screens/final/ChoosingFinalScreenImpl.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/IFinalScreen.h"

namespace packages::screens {

void ChoosingFinalScreenImpl::ActivateNeededFinalScreen() {
    const bool missionComplete = _view.IsShowMissionComplete();
    engine::SceneObject* chosen = missionComplete ? _view.FinalScreenMissionComplete() : _view.FinalScreenStandard();
    engine::SceneObject* other = missionComplete ? _view.FinalScreenStandard() : _view.FinalScreenMissionComplete();
    if (chosen == nullptr) {
        engine::Log::Error(missionComplete ? "ChoosingFinalScreen: no mission-complete final screen"
                                           : "ChoosingFinalScreen: no standard final screen");
        return;
    }
    // Both getters may give the same object; the comparison keeps it from being switched off just
    // before it is switched on.
    if (other != nullptr && other != chosen) other->SetActive(false);
    chosen->SetActive(true);
    if (auto* screen = chosen->GetComponent<IFinalScreen>()) {
        screen->SetDiamondResult(_view.DiamondResult());
        screen->SetStarsResult(_view.StartsResult());
    } else {
        engine::Log::Error("ChoosingFinalScreen: " + chosen->Name() + " has no final screen");
    }
}

}  // namespace packages::screens
