/*
 * Compares stamps with today's local date and counts down to 23:59:59. The presenter notices the
 * end of the day while the time left is being read, and calls OnNewDay on its view, which raises
 * the event.
 */
#include "packages/screens/missions/DateStamp.h"
#include "packages/screens/missions/TimerDailyMissionsMono.h"

#include <chrono>

namespace packages::screens::missions {

bool TimerDailyMissionsPresenterImpl::CheckNewDay(std::int64_t binaryDateTime) {
    return !LocalDateOfStamp(binaryDateTime).SameDate(engine::WallClock::LocalNow());
}

std::chrono::duration<double> TimerDailyMissionsPresenterImpl::GetTimeLeft() {
    const double secondsOfDay = engine::WallClock::LocalNow().SecondsOfDay();
    // The flag is set before the call, so a listener that reads the time left does not announce
    // the day again. At 86399.5 seconds of the day the result is -0.5.
    if (secondsOfDay > EndOfDaySeconds && !_isChangeMissions) {
        _isChangeMissions = true;
        _view.OnNewDay();
    }
    return std::chrono::duration<double>(EndOfDaySeconds - secondsOfDay);
}

std::int64_t TimerDailyMissionsMono::GetLongStartTime() {
    return LocalStampOf(engine::WallClock::Now() + std::chrono::seconds(1));
}

TimerDailyMissionsPresenter& TimerDailyMissionsMono::Presenter() {
    if (!_presenter) _presenter = std::make_unique<TimerDailyMissionsPresenterImpl>(*this);
    return *_presenter;
}

}  // namespace packages::screens::missions
