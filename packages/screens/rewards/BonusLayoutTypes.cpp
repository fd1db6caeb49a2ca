/*
 * Runs the three part registrations once; the flag is set before them, so later calls do nothing.
 */
#include "packages/screens/rewards/BonusLayoutTypes.h"

namespace packages::screens::rewards {

void RegisterBonusLayoutTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterChestBoxLayoutTypes();
    RegisterDailyBonusLayoutTypes();
    RegisterVipLayoutTypes();
}

}  // namespace packages::screens::rewards
