#pragma once
// Registers the chest box, the daily bonus and the bonus-level offer with the layout loader: their
// component types, methods, animators and animation events. Safe to call more than once.

namespace packages::screens::rewards {

void RegisterBonusLayoutTypes();

// The parts, each registered by RegisterBonusLayoutTypes.
void RegisterChestBoxLayoutTypes();
void RegisterDailyBonusLayoutTypes();
void RegisterVipLayoutTypes();

}  // namespace packages::screens::rewards
