/*
 * Holds the progress rules of missions, days and the container, plus member-by-member equality. An
 * amount reaches the current day through SetValueMission, which passes it to the day's matching
 * unfinished missions, and a mission marks itself complete on reaching its target. The day's own
 * SetValue is a separate path that counts claimed prizes, not currency. NextMissionsDay ties both
 * together by resetting the day, its missions included, before the index moves.
 */
#include "packages/screens/missions/MissionsForDayContainer.h"
#include "packages/screens/shop/Product.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace packages::screens::missions {
namespace {
// Progress sums saturate instead of wrapping on absurd amounts.
int SaturatedAdd(int a, int b) {
    // The cast comes before the addition, so the sum is made in 64 bits; two large ints added
    // directly would overflow, which is undefined.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
}  // namespace

void Mission::ClearProgress() {
    currentValue = 0;
    isTaken = false;
    isComplete = false;
}

// The stored value never passes the target from here: with 3 of 5 done, adding 4 gives 7, which is
// stored as 5 and completes the mission.
void Mission::SetValue(int value) {
    if (isComplete) return;
    const int next = SaturatedAdd(currentValue, value);
    if (next < finishValue) {
        currentValue = next;
    } else {
        currentValue = finishValue;
        isComplete = true;
    }
}

void Mission::NewPrizeProduct(const Product& product) {
    productId = product.Id();
    groupId = product.GroupId();
}

void MissionsForDay::SetValueMission(int type, int value) {
    for (Mission& mission : missionsList) {
        if (mission.currencyId == type && !mission.isComplete) mission.SetValue(value);
    }
}

// firstShowing, dateStart and the prize fields keep their values.
void MissionsForDay::ClearProgress() {
    isTaken = false;
    isComplete = false;
    firstShow = false;
    umberAwardsReceived = 0;
    for (Mission& mission : missionsList) mission.ClearProgress();
}

void MissionsForDay::SetValue(int value) {
    // With three missions and claims of 1, the counter goes 0, 1, 2; the third claim finds 2 + 1
    // not below 3 and sets isComplete, leaving the counter at 2.
    if (umberAwardsReceived + 1 < FinishValue()) {
        umberAwardsReceived = SaturatedAdd(umberAwardsReceived, value);
    } else {
        isComplete = true;
    }
}

void MissionsForDay::NewPrizeProduct(const Product& product) {
    productId = product.Id();
    groupId = product.GroupId();
}

void MissionsForDay::AddMission(Mission mission) {
    // The fifth mission on a capacity of 4 makes it 8.
    if (static_cast<int>(missionsList.size()) == listCapacity) listCapacity = listCapacity == 0 ? 4 : listCapacity * 2;
    missionsList.push_back(std::move(mission));
    ++listVersion;
}

void MissionsForDayContainer::NextMissionsDay() {
    // Must run before the index changes, or the day being entered would be cleared instead.
    CurrentMissionsForDay().ClearProgress();
    numberMissionsDay = numberMissionsDay + 1 < static_cast<int>(missionsForDay.size()) ? numberMissionsDay + 1 : 0;
}

bool operator==(const Mission& a, const Mission& b) {
    return a.currentMissionName == b.currentMissionName && a.currencyId == b.currencyId &&
           a.finishValue == b.finishValue && a.currentValue == b.currentValue && a.productId == b.productId &&
           a.rewardCount == b.rewardCount && a.isTaken == b.isTaken && a.isComplete == b.isComplete &&
           a.groupId == b.groupId;
}

bool operator==(const MissionsForDay& a, const MissionsForDay& b) {
    return a.currentMissionName == b.currentMissionName && a.dateStart == b.dateStart &&
           a.umberAwardsReceived == b.umberAwardsReceived && a.firstShow == b.firstShow &&
           a.firstShowing == b.firstShowing && a.missionsList == b.missionsList && a.productId == b.productId &&
           a.isTaken == b.isTaken && a.rewardCount == b.rewardCount && a.currencyId == b.currencyId &&
           a.groupId == b.groupId && a.isComplete == b.isComplete && a.listCapacity == b.listCapacity &&
           a.listVersion == b.listVersion;
}

bool operator==(const MissionsForDayContainer& a, const MissionsForDayContainer& b) {
    return a.numberMissionsDay == b.numberMissionsDay && a.missionsForDay == b.missionsForDay;
}

}  // namespace packages::screens::missions
