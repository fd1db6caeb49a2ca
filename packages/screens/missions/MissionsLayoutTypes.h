#pragma once
// Registers the daily-missions screen's component types with the layout loader, and the diamond
// prizes' model. Safe to call more than once.
namespace packages::screens::missions {

void RegisterMissionsLayoutTypes();

}  // namespace packages::screens::missions
