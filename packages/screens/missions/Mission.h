#pragma once
// A mission of a day: reach finishValue of one mission type for a product and diamonds.
#include "packages/screens/missions/IMission.h"

#include <optional>
#include <string>

namespace packages::screens::missions {

class Mission final : public IMission {
public:
    // Saved members, in the save file's order. Strings are null when absent.
    std::optional<std::string> currentMissionName;
    int currencyId = 0;
    int finishValue = 0;
    int currentValue = 0;
    int productId = 0;
    int rewardCount = 0;
    bool isTaken = false;
    bool isComplete = false;
    std::optional<std::string> groupId;

    int CurrentValue() const override { return currentValue; }
    int FinishValue() const override { return finishValue; }
    bool IsTaken() const override { return isTaken; }
    int CurrencyId() const override { return currencyId; }
    int RewardCount() const override { return rewardCount; }
    bool IsComplete() const override { return isComplete; }
    std::string GroupId() const override { return groupId.value_or(""); }
    std::string CurrentMissionText() const override { return currentMissionName.value_or(""); }
    int ProductId() const override { return productId; }

    void ClearProgress() override;
    // Adds progress up to the target; the mission completes when it gets there, and then takes no more.
    void SetValue(int value) override;
    void IsTakenPrize() override { isTaken = true; }
    void NewPrizeProduct(const Product& product) override;

    // Every saved member equal (the list's capacity and change counter too).
    friend bool operator==(const Mission& a, const Mission& b);
};

}  // namespace packages::screens::missions
