#pragma once
// The shop's saved state in the preference store, under keys composed from group, type and product ids.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace packages::screens {

class ShopWrapper {
public:
    static constexpr const char* BoughtMarkSymbol = "Bought";
    static constexpr const char* ActiveMarkSymbol = "Active";
    static constexpr const char* GroupCostStepSymbol = "CostStep";
    static constexpr const char* FirstTimeShopOpenedKey = "FirstTimeShopOpened";
    static constexpr const char* GetDiamondsButtonKey = "GetDiamondsButton";

    // The composed keys; the product id is written in decimal.
    static std::string BoughtKey(std::string_view groupId, int id);
    static std::string ActiveKey(std::string_view typeId, int id);
    static std::string CostStepKey(std::string_view groupId);

    static void SetPurchaseStatus(std::string_view groupId, int id, bool bought);
    // True only when the stored value is exactly 1.
    static bool GetPurchaseStatus(std::string_view groupId, int id);
    static void SetActiveStatus(std::string_view typeId, int id, bool active);
    static bool GetActiveStatus(std::string_view typeId, int id);

    static void SetGroupCostStep(std::string_view groupId, int step);
    // The stored step with default 0 (the start/step/cap rule).
    static int GetCostStep(std::string_view groupId);
    // The stored step with default 1 (table prices and the rise on a purchase).
    static int GetGroupCostCurrentStep(std::string_view groupId);

    static void SetFirstTimeShopOpened();
    static bool FirstTimeShopOpened();
    // One more rewarded grant through a get-diamonds button.
    static void SetGetDiamondsButtonClicksNumber();
    static int GetGetDiamondsButtonClicksNumber();

    static void SetGroupStartCost(std::string_view groupId, int cost);
    static void SetGroupMaxCost(std::string_view groupId, int cost);
    static int GetCostMax(std::string_view groupId);
    static void SetShelfPosition(std::string_view shelfId, engine::Vec2 position);
    static engine::Vec2 GetShelfPosition(std::string_view shelfId);
};

}  // namespace packages::screens
