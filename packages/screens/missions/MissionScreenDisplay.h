#pragma once
// The daily-missions pop-up on the object tagged "DailyMissions". Until the missions screen exists it is
// never due, so the level start shows no missions pop-up.
#include "engine/core/Component.h"

namespace packages::screens::missions {

class MissionScreenDisplay : public engine::Behaviour {
public:
    static constexpr const char* Tag = "DailyMissions";
    virtual bool IsShowScreen() { return false; }
    // Told on the press of "next" on the final screen, while the level just won is still the stored one.
    virtual void NextLevelShowing() {}
};

}  // namespace packages::screens::missions
