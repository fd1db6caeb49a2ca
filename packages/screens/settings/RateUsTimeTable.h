#pragma once
// When to ask for a rating: at the target level and every period after it, online only, until the
// player has been asked once.
#include "packages/screens/BaseScreenController.h"

namespace packages::screens {

class RateUsTimeTable final : public BaseScreenController {
public:
    int _targetLevel = 3;
    int _periodicity = 5;

    void Start() override;
    bool RateUsExpected();
    // The rule itself, for a given level, period and state.
    static bool Due(int level, int target, int period, bool online, bool clicked);
};

}  // namespace packages::screens
