#pragma once
// Every day of missions in table order and the index of the current one: the whole saved state.
#include "packages/screens/missions/IMissionsForDayContainer.h"
#include "packages/screens/missions/MissionsForDay.h"

#include <vector>

namespace packages::screens::missions {

class MissionsForDayContainer final : public IMissionsForDayContainer {
public:
    int numberMissionsDay = 0;
    std::vector<MissionsForDay> missionsForDay;

    // Needs at least one day and numberMissionsDay inside the days (loading checks both).
    MissionsForDay& CurrentMissionsForDay() override { return missionsForDay.at(static_cast<std::size_t>(numberMissionsDay)); }
    int NumberMissionsDay() const override { return numberMissionsDay; }
    // Clears the day being left and moves to the next, wrapping after the last.
    void NextMissionsDay() override;

    std::vector<MissionsForDay>& MissionsForDays() { return missionsForDay; }
    bool IsUsable() const {
        return !missionsForDay.empty() && numberMissionsDay >= 0 &&
               numberMissionsDay < static_cast<int>(missionsForDay.size());
    }

    // Every saved member equal (the list's capacity and change counter too).
    friend bool operator==(const MissionsForDayContainer& a, const MissionsForDayContainer& b);
};

}  // namespace packages::screens::missions
