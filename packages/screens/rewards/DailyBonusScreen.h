#pragma once
// The daily-bonus pop-up on the scene object "DailyBonusScreen". Until the daily bonus exists it is never
// due and starting it does nothing.
#include "engine/core/Component.h"

namespace packages::screens::rewards {

class DailyBonusScreen : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "DailyBonusScreen";
    virtual bool GetDailyBonusStatus() { return false; }
    virtual void OnStart() {}
};

}  // namespace packages::screens::rewards
