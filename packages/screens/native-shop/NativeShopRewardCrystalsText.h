#pragma once
// Small pieces of the case segment: a case's amount text, the end event of a case's opening animation,
// and the turning spotlight behind the cases.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace packages::screens::nativeshop {

class NativeShopRewardProductState;

// Shows its case's current amount in decimal when it starts (it starts when the case opens).
class NativeShopRewardCrystalsText final : public engine::Behaviour {
public:
    void Start() override;
};

// On a case's model, beside its animator: the opening animation ends here.
class NativeShopRewardAnimationEvents final : public engine::Behaviour {
public:
    void CaseOpenFinalEvent();

    // Set by the layout.
    engine::Ref<NativeShopRewardProductState> nativeShopRewardProductState;
};

// Turns its object by 0.5 degrees about z every physics step.
class SpotlightEffects final : public engine::Behaviour {
public:
    static constexpr float DegreesPerStep = 0.5f;
    void FixedUpdate() override;
};

}  // namespace packages::screens::nativeshop
