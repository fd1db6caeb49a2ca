#pragma once
// The missions clock on the object tagged "DailyMissions".
#include "packages/screens/missions/TimerDailyMissionsPresenterImpl.h"

#include "engine/core/Component.h"

#include <memory>

namespace packages::screens::missions {

class TimerDailyMissionsMono final : public engine::Behaviour, public TimerDailyMissions {
public:
    SimpleEvent& NewDay() override { return _newDay; }
    std::chrono::duration<double> TimeLeft() override { return Presenter().GetTimeLeft(); }
    bool CheckNewDay(std::int64_t binaryDateTime) override { return Presenter().CheckNewDay(binaryDateTime); }
    // Now plus one second, as a local stamp.
    std::int64_t GetLongStartTime() override;
    void OnNewDay() override { _newDay.Invoke(); }

private:
    TimerDailyMissionsPresenter& Presenter();

    SimpleEvent _newDay;
    std::unique_ptr<TimerDailyMissionsPresenter> _presenter;  // made on first use, kept for the scene
};

}  // namespace packages::screens::missions
