#pragma once
// The row of cases of the case segment: its cases (its children) and how many have paid out this visit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace packages::screens::nativeshop {

class NativeShopRewardProductState;

class NativeShopRewardProductsInfo final : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    // Only one case per visit opens for free: the others lose their free buttons.
    void DisableFreeButtons();
    void UpdateReceivedProducts() { ++totalCountReceivedProducts; }
    // After a case has opened: every case moves up, and the closed ones offer their rewarded button.
    void CaseOpened();

    int TotalCountReceivedProducts() const { return totalCountReceivedProducts; }
    const std::vector<engine::Ref<NativeShopRewardProductState>>& Cases() const { return _cases; }

private:
    void InitialProductsList();

    std::vector<engine::Ref<NativeShopRewardProductState>> _cases;
    int totalCountReceivedProducts = 0;
};

}  // namespace packages::screens::nativeshop
