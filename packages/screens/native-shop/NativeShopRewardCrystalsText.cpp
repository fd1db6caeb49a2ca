/*
 * Writes a case's diamond amount into its text, passes the end of the opening animation on to the
 * case, and turns the spotlight.
 */
#include "packages/screens/native-shop/NativeShopRewardCrystalsText.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "packages/screens/native-shop/NativeShopRewardProductState.h"

namespace packages::screens::nativeshop {

// The amount is read once, so the case must have set it before this object first becomes active.
void NativeShopRewardCrystalsText::Start() {
    const auto* state = GetComponentInParent<NativeShopRewardProductState>();
    auto* text = GetComponent<engine::ui::Text>();
    if (state != nullptr && text != nullptr) text->SetText(std::to_string(state->DiamondNumberToGet()));
}

void NativeShopRewardAnimationEvents::CaseOpenFinalEvent() {
    if (auto* state = nativeShopRewardProductState.Get()) state->UpdateProductState();
}

void SpotlightEffects::FixedUpdate() { Object().Rotate({0, 0, DegreesPerStep}); }

}  // namespace packages::screens::nativeshop
