#pragma once
// The character shop's root: opening it resets the count of levels played since the shop was last
// seen (the sale badge reads it); the footer holder's two operations do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace packages::ads {
class IAdsManagerView;
}

namespace packages::character_shop {

class StoreDataComponent final : public engine::Behaviour {
public:
    static constexpr const char* CompletedLevelsPrefs = "CompletedLevelsWithoutOpeningStore";

    void OnEnable() override;
    void Start() override;

private:
    engine::Ref<ads::IAdsManagerView> _adsManager;
};

class UnlockButtonsComponent final : public engine::Behaviour {
public:
    void ActivateRewardButton(bool) {}
    void ResetAllButtons() {}
};

}  // namespace packages::character_shop
