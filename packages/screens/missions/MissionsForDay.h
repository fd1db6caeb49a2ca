#pragma once
// A day of missions. As a mission, the day counts its claimed mission prizes and completes when the
// last one is claimed; the day prize may then be claimed.
#include "packages/screens/missions/IMission.h"
#include "packages/screens/missions/IMissionsForDay.h"
#include "packages/screens/missions/Mission.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace packages::screens::missions {

class MissionsForDay final : public IMissionsForDay, public IMission {
public:
    // Saved members, in the save file's order.
    std::optional<std::string> currentMissionName;
    std::int64_t dateStart = 0;
    int umberAwardsReceived = 0;
    bool firstShow = false;
    bool firstShowing = false;
    std::vector<Mission> missionsList;
    int productId = 0;
    bool isTaken = false;
    int rewardCount = 0;
    int currencyId = 0;
    std::optional<std::string> groupId;
    bool isComplete = false;

    // The saved list's capacity and change counter, kept so a loaded file writes back as it was.
    int listCapacity = 0;
    int listVersion = 0;

    // IMissionsForDay
    std::vector<Mission>& MissionsList() override { return missionsList; }
    bool FirstShowing() const override { return firstShowing; }
    void FirstShowing(bool value) override { firstShowing = value; }
    std::int64_t DateStart() const override { return dateStart; }
    bool FirstCheckShow() const override { return firstShow; }
    void FirstCheckShow(bool value) override { firstShow = value; }
    void SetValueMission(int type, int value) override;
    void SetFirstShow() override {
        firstShow = true;
        firstShowing = true;
    }
    void SetDate(std::int64_t stamp) override { dateStart = stamp; }

    // IMission: the day prize
    int CurrentValue() const override { return umberAwardsReceived; }
    int FinishValue() const override { return static_cast<int>(missionsList.size()); }
    bool IsTaken() const override { return isTaken; }
    int CurrencyId() const override { return currencyId; }
    int RewardCount() const override { return rewardCount; }
    bool IsComplete() const override { return isComplete; }
    std::string GroupId() const override { return groupId.value_or(""); }
    std::string CurrentMissionText() const override { return currentMissionName.value_or(""); }
    int ProductId() const override { return productId; }
    void ClearProgress() override;
    // One claimed mission prize: the counter rises until the last claim, which completes the day.
    void SetValue(int value) override;
    void IsTakenPrize() override { isTaken = true; }
    void NewPrizeProduct(const Product& product) override;

    // Appends a mission as a growing list does (capacity 4, then doubling; one change each).
    void AddMission(Mission mission);

    // Every saved member equal (the list's capacity and change counter too).
    friend bool operator==(const MissionsForDay& a, const MissionsForDay& b);
};

}  // namespace packages::screens::missions
