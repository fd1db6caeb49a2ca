/*
 * Collects the reward cases among the object's direct children and passes changes on to them as a
 * group. Both broadcasts skip cases that no longer exist and leave the buttons of paid-out cases
 * alone. The payout count is kept apart from the list, so rebuilding the list does not reset it.
 */
#include "packages/screens/native-shop/NativeShopRewardProductsInfo.h"

#include "engine/core/SceneObject.h"
#include "packages/screens/native-shop/NativeShopRewardProductState.h"

namespace packages::screens::nativeshop {

void NativeShopRewardProductsInfo::Awake() { InitialProductsList(); }
void NativeShopRewardProductsInfo::Start() { InitialProductsList(); }

// Runs from both Awake and Start, hence the clearing first: with three cases the second pass again
// gives three entries, not six.
void NativeShopRewardProductsInfo::InitialProductsList() {
    _cases.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (auto* state = Object().Child(i).GetComponent<NativeShopRewardProductState>()) _cases.emplace_back(state);
    }
}

void NativeShopRewardProductsInfo::DisableFreeButtons() {
    for (const auto& c : _cases) {
        if (auto* state = c.Get(); state != nullptr && !state->ProductReceived()) state->DisableFreeButton();
    }
}

void NativeShopRewardProductsInfo::CaseOpened() {
    for (const auto& c : _cases) {
        NativeShopRewardProductState* state = c.Get();
        if (state == nullptr) continue;
        state->UpdateProductPosition();
        if (!state->ProductReceived()) state->EnableRewardButton();
    }
}

}  // namespace packages::screens::nativeshop
