/*
 * Connects a case's two kinds of button to the NativeShopRewardProductState above them. The free
 * button passes its click straight on. The rewarded button marks itself used, reports the press
 * and asks for a video, whose callback opens the case: as the best prize when the row already
 * counts two received products, otherwise with an amount from the rewarded table. Payment and
 * visuals stay in the state, which the buttons reach through a Ref.
 */
#include "packages/screens/native-shop/NativeShopRewardOpenCase.h"

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/native-shop/NativeShopLookups.h"
#include "packages/screens/native-shop/NativeShopRewardProductState.h"
#include "packages/screens/native-shop/NativeShopRewardProductTitle.h"
#include "packages/screens/native-shop/NativeShopRewardProductsInfo.h"
#include "packages/screens/shop/Product.h"

namespace packages::screens::nativeshop {

void NativeShopRewardFreeOpenCase::Awake() {
    _state = GetComponentInParent<NativeShopRewardProductState>();
    if (auto* button = GetComponent<engine::ui::Button>()) _click = button->onClick.Subscribe([this] { FreeOpenCase(); });
}

void NativeShopRewardFreeOpenCase::FreeOpenCase() {
    if (auto* state = _state.Get()) state->FreeOpenCase();
}

void NativeShopRewardOpenCase::Awake() {
    _state = GetComponentInParent<NativeShopRewardProductState>();
    if (auto* button = GetComponent<engine::ui::Button>()) _click = button->onClick.Subscribe([this] { GetTargetProduct(); });
}

void NativeShopRewardOpenCase::GetTargetProduct() {
    NativeShopRewardProductState* state = _state.Get();
    if (state == nullptr || _productReceived) return;
    // Set before Refresh so that Usable already answers false, and before the video request so
    // that a second press returns above.
    _productReceived = true;
    Refresh();
    NativeShopRewardProductsInfo* row = state->Row();
    analytics::AnalyticsManager* analytics = FindAnalytics();
    ads::IAdsManagerView* ads = Ads();
    const engine::Ref<NativeShopRewardOpenCase> self = Self<NativeShopRewardOpenCase>();
    // Two received products make this the third opening: counts 0 and 1 take the ordinary branch
    // below, 2 takes the best prize.
    if (row != nullptr && row->TotalCountReceivedProducts() == 2) {
        NativeShopRewardProductTitle* title = state->Title();
        if (analytics != nullptr) {
            if (title != nullptr && title->CurrentProduct()) {
                analytics->UnlockClicked(ProductName(*title->CurrentProduct()), 0, "reward");
            } else {
                // With no product drawn, the fixed amount is reported, which is also what
                // OpenBestPrize then pays.
                analytics->UnlockClicked(std::to_string(state->FixedRewardCrystals()), 0, "reward");
            }
        }
        if (ads != nullptr) {
            ads->ShowRewarded(Placement, [self] {
                if (auto* button = self.Get()) button->GetTargetLastProductCallback();
            });
        }
        return;
    }
    // Reads the amount without advancing the count, so OpenRewardedCase can pay the same table
    // entry afterwards.
    if (analytics != nullptr) analytics->UnlockClicked(std::to_string(state->RewardedAmount()), 0, "reward");
    if (ads != nullptr) {
        ads->ShowRewardedReverse(Placement, [self] {
            if (auto* button = self.Get()) button->GetTargetProductCallback();
        });
    }
}

void NativeShopRewardOpenCase::GetTargetProductCallback() {
    if (auto* state = _state.Get()) state->OpenRewardedCase();
}

void NativeShopRewardOpenCase::GetTargetLastProductCallback() {
    if (auto* state = _state.Get()) state->OpenBestPrize();
}

}  // namespace packages::screens::nativeshop
