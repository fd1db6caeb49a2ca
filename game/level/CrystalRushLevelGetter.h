#pragma once
// The crystal-rush colour scheme: the current one, and the step to the next after a won crystal level.
#include "game/level/CrystalLevelProperty.h"

namespace game::level {

class CrystalRushLevelGetter {
public:
    virtual ~CrystalRushLevelGetter() = default;
    virtual void NextColorScheme() = 0;
    virtual const CrystalLevelProperty& GetCurrentCrystalLevel() = 0;
};

}  // namespace game::level
