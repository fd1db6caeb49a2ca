/*
 * Holds the results and stands between their callers and the variant on show. Awake makes the
 * presenter that Start uses to pick a variant. A result set before then waits in its field until
 * the presenter reads it; a later one is stored and also passed straight on.
 */
#include "packages/screens/final/ChoosingFinalScreenMono.h"

#include "engine/core/SceneObject.h"
#include "packages/screens/final/ChoosingFinalScreenImpl.h"

namespace packages::screens {

void ChoosingFinalScreenMono::Awake() { _presenter = std::make_unique<ChoosingFinalScreenImpl>(*this); }

void ChoosingFinalScreenMono::Start() {
    if (_chosen) return;
    _chosen = true;
    _presenter->ActivateNeededFinalScreen();
}

IFinalScreen* ChoosingFinalScreenMono::ActiveFinalScreen() const {
    // Before the choice a variant may be active merely because the scene left it so.
    if (!_chosen) return nullptr;
    for (const engine::SceneObject* variant : {finalScreenStandard.Get(), finalScreenMissionComplete.Get()}) {
        if (variant != nullptr && variant->ActiveSelf()) return variant->GetComponent<IFinalScreen>();
    }
    return nullptr;
}

void ChoosingFinalScreenMono::SetStarsResult(int starsCount) {
    _startsResult = starsCount;
    if (IFinalScreen* screen = ActiveFinalScreen()) screen->SetStarsResult(starsCount);
}

void ChoosingFinalScreenMono::SetDiamondResult(int diamondsCount) {
    _diamondResult = diamondsCount;
    if (IFinalScreen* screen = ActiveFinalScreen()) screen->SetDiamondResult(diamondsCount);
}

}  // namespace packages::screens
