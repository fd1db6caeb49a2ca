#pragma once
// The rewarded unlock button ("UnlockButtonForReward"): a video unlocks a random locked card of the
// shelf for free; after every third the button rests for a cooldown and counts it down.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/character-shop/IUnlockRewardProductView.h"

namespace packages::ads {
class IAdsManagerView;
}

namespace packages::character_shop {

class UnlockRandomProduct;

class UnlockRewardProductComponent final : public engine::Behaviour, public IUnlockRewardProductView {
public:
    static constexpr const char* NumberRewardClicksPrefs = "NumberRewardProductUnlock";
    static constexpr const char* LastUnlockDataPrefs = "LastUnlockRewardProductData";
    static constexpr const char* Placement = "skin_rkvp";

    engine::Ref<engine::ui::Text> activeButtonText;
    engine::Ref<engine::ui::Text> timerButtonText;
    float secondsToWait = 900;

    UnlockRewardProductComponent();
    UnlockRewardProductComponent(const UnlockRewardProductComponent& other);

    void Start() override;
    void Update() override;

    void RewardButtonClick();
    void RewardButtonCallback();

    void EnableTextTimerButton(bool state) override;
    void CheckReadyButton() override;
    bool UnlockRewardButtonReady() override;
    engine::ui::Text* ActiveButtonText() const override { return activeButtonText.Get(); }
    engine::ui::Text* TimerButtonText() const override { return timerButtonText.Get(); }
    float SecondsToWait() const override { return secondsToWait; }
    engine::ui::Button* UnlockRewardProductButton() const override { return _unlockRewardProductButton.Get(); }
    std::uint64_t LastProductOpenData() const override { return _lastProductOpenData; }
    void SetLastProductOpenData(std::uint64_t ticks) override { _lastProductOpenData = ticks; }

private:
    // Nothing left to unlock on the shelf: the button rests until something is.
    bool NothingLocked() const;

    std::unique_ptr<IUnlockRewardProductPresenter> _iUnlockRewardProductPresenter;
    engine::Ref<ads::IAdsManagerView> _adsManager;
    engine::Ref<UnlockRandomProduct> _unlockRandomProduct;
    engine::Ref<engine::ui::Button> _unlockRewardProductButton;
    std::uint64_t _lastProductOpenData = 0;
    bool _restingEmpty = false;
};

}  // namespace packages::character_shop
