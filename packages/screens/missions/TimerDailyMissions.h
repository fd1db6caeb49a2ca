#pragma once
// The clock of the daily missions: when the next day of missions begins, and the time left today.
#include "engine/core/Event.h"

#include <chrono>
#include <cstdint>

namespace packages::screens::missions {

using SimpleEvent = engine::Event<>;

class TimerDailyMissions {
public:
    virtual ~TimerDailyMissions() = default;
    // Raised once per clock when the countdown crosses the last second of the day.
    virtual SimpleEvent& NewDay() = 0;
    virtual std::chrono::duration<double> TimeLeft() = 0;
    virtual bool CheckNewDay(std::int64_t binaryDateTime) = 0;
    virtual std::int64_t GetLongStartTime() = 0;
    virtual void OnNewDay() = 0;
};

class TimerDailyMissionsPresenter {
public:
    virtual ~TimerDailyMissionsPresenter() = default;
    virtual bool CheckNewDay(std::int64_t binaryDateTime) = 0;
    virtual std::chrono::duration<double> GetTimeLeft() = 0;
};

}  // namespace packages::screens::missions
