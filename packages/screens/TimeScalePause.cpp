/*
 * Saves the time scale when frozen and restores it when unfrozen; the flag keeps a second Freeze
 * from saving the 0 as the scale to restore.
 */
#include "packages/screens/TimeScalePause.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace packages::screens {

void TimeScalePause::Freeze() {
    if (_frozen) return;
    _frozen = true;
    _scaleBefore = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
}

void TimeScalePause::Unfreeze() {
    if (!_frozen) return;
    _frozen = false;
    if (engine::World::Current() != nullptr) engine::Time::SetTimeScale(_scaleBefore);
}

}  // namespace packages::screens
