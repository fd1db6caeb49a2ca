/*
 * Lets the check that opens the missions screen by itself read a day's missions and keep its
 * showing flags, without depending on the class behind the day.
 */
#pragma once
// One day of missions and its day prize.
#include <cstdint>
#include <vector>

namespace packages::screens::missions {

// Declaring the class is enough while the list is only returned by reference; code that walks it
// needs Mission.h.
class Mission;

class IMissionsForDay {
public:
    virtual ~IMissionsForDay() = default;
    virtual std::vector<Mission>& MissionsList() = 0;
    virtual bool FirstShowing() const = 0;
    virtual void FirstShowing(bool value) = 0;
    virtual std::int64_t DateStart() const = 0;
    virtual bool FirstCheckShow() const = 0;
    virtual void FirstCheckShow(bool value) = 0;
    virtual void SetValueMission(int currencyId, int value) = 0;
    virtual void SetFirstShow() = 0;
    virtual void SetDate(std::int64_t dateStart) = 0;
};

}  // namespace packages::screens::missions
