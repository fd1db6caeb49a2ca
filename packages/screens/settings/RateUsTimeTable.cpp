/*
 * Decides whether the rating pop-up is due: RateUsExpected collects the current state and Due
 * applies the rule to it.
 */
#include "packages/screens/settings/RateUsTimeTable.h"

#include "engine/input/Input.h"

namespace packages::screens {

void RateUsTimeTable::Start() {
    if (_periodicity == 0) _periodicity = 1;
}

bool RateUsTimeTable::Due(int level, int target, int period, bool online, bool clicked) {
    if (!online || clicked) return false;
    if (level == target) return true;
    // A zero period would divide by zero below.
    if (period == 0) period = 1;
    // With target 3 and period 5, levels 8 and 13 are due.
    return level > target && (level - target) % period == 0;
}

bool RateUsTimeTable::RateUsExpected() {
    IBaseGameWrapper* wrapper = BaseWrapper();
    if (wrapper == nullptr) return false;
    const bool online = engine::Input::Reachability() != engine::NetworkReachability::NotReachable;
    return Due(wrapper->GetСurrentLevel(), _targetLevel, _periodicity, online, wrapper->IsRateUsClicked());
}

}  // namespace packages::screens
