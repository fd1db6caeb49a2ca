#pragma once
// The days of missions and which one is current.
namespace packages::screens::missions {

class MissionsForDay;

class IMissionsForDayContainer {
public:
    virtual ~IMissionsForDayContainer() = default;
    virtual MissionsForDay& CurrentMissionsForDay() = 0;
    virtual int NumberMissionsDay() const = 0;
    virtual void NextMissionsDay() = 0;
};

}  // namespace packages::screens::missions
