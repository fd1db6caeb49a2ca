#pragma once
// The crystal-rush colour scheme: the current one, and the step to the next after a won crystal level.
#include "game/level/CrystalLevelProperty.h"
#include "game/ui/IColorSchemeRotation.h"

namespace game::level {

class CrystalRushLevelGetter : public ui::IColorSchemeRotation {
public:
    virtual ~CrystalRushLevelGetter() = default;
    void NextColorScheme() override = 0;
    virtual const CrystalLevelProperty& GetCurrentCrystalLevel() = 0;
};

}  // namespace game::level
