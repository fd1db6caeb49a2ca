#pragma once
// The rewarded unlock's cooldown: after the third video of a cycle the button rests for the view's
// `SecondsToWait`, counted in local-time ticks from a saved start, and shows the time left.
#include <cstdint>
#include <string>

#include "packages/character-shop/IUnlockRewardProductView.h"

namespace packages::character_shop {

class UnlockRewardProductPresenterImpl final : public IUnlockRewardProductPresenter {
public:
    static constexpr const char* NumberRewardClicksPrefs = "NumberRewardProductUnlock";
    static constexpr const char* LastUnlockDataPrefs = "LastUnlockRewardProductData";
    // The click that finds this many unlocks already made starts the cooldown.
    static constexpr int CooldownAfterCount = 2;

    explicit UnlockRewardProductPresenterImpl(IUnlockRewardProductView& view) : _iUnlockRewardProductView(view) {}

    void OnUpdate() override;
    void OnRewardButtonClick(int countBeforeVideo) override;
    void OnCheckReadyButton() override;
    bool OnUnlockRewardButtonReady() override;

    // Seconds left of the cooldown (negative once it is over).
    float RemainingSeconds() const;
    // "HH:MM:SS" of the time left, rounded once to whole seconds.
    static std::string FormatRemaining(float seconds);
    // The saved start: unparsable or missing text reads as 0.
    static std::uint64_t ReadSavedStart();

private:
    IUnlockRewardProductView& _iUnlockRewardProductView;
};

}  // namespace packages::character_shop
