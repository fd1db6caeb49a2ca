/*
 * Picks the countdown's start from the final screen's diamond reward, so a reward of 500 starts at
 * 15 and one of 499 at 20.
 */
#include "game/ui/DecreasingAndDependentButtonGetX.h"

#include "game/ui/FinalScreenCustom.h"
#include "game/ui/GetXButtonLabel.h"

namespace game::ui {

int DecreasingAndDependentButtonGetX::StartMultiplierFor(int reward) {
    if (reward >= 1000) return 10;
    if (reward >= 500) return 15;
    return 20;
}

int DecreasingAndDependentButtonGetX::StartValue() {
    _finalScreenCustom = FinalScreenOf(Object());
    // Without a final screen the reward counts as 0, which gives the highest start, 20.
    return StartMultiplierFor(_finalScreenCustom ? _finalScreenCustom->DiamondResult() : 0);
}

}  // namespace game::ui
