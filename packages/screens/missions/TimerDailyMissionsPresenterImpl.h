#pragma once
// The day rule of the missions clock: a stamp belongs to an earlier day when its local date is not
// today's; the countdown runs to 23:59:59 local time and announces the new day once when it passes.
#include "packages/screens/missions/TimerDailyMissions.h"

namespace packages::screens::missions {

class TimerDailyMissionsPresenterImpl final : public TimerDailyMissionsPresenter {
public:
    explicit TimerDailyMissionsPresenterImpl(TimerDailyMissions& view) : _view(view) {}

    bool CheckNewDay(std::int64_t binaryDateTime) override;
    // Can be slightly negative during the day's last second.
    std::chrono::duration<double> GetTimeLeft() override;

    static constexpr double EndOfDaySeconds = 23 * 3600 + 59 * 60 + 59;  // 23:59:59

private:
    TimerDailyMissions& _view;  // the component that owns this presenter
    bool _isChangeMissions = false;
};

}  // namespace packages::screens::missions
