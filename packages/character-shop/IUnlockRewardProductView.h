#pragma once
// The rewarded unlock button as its presenter sees it: two texts (ready, countdown), the cooldown, the
// button and the saved start of the last cooldown.
#include <cstdint>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace packages::character_shop {

class IUnlockRewardProductView {
public:
    virtual ~IUnlockRewardProductView() = default;
    // True shows the countdown text and hides the ready text; false the other way round.
    virtual void EnableTextTimerButton(bool state) = 0;
    virtual void CheckReadyButton() = 0;
    virtual bool UnlockRewardButtonReady() = 0;

    virtual engine::ui::Text* ActiveButtonText() const = 0;
    virtual engine::ui::Text* TimerButtonText() const = 0;
    virtual float SecondsToWait() const = 0;
    virtual engine::ui::Button* UnlockRewardProductButton() const = 0;
    virtual std::uint64_t LastProductOpenData() const = 0;
    virtual void SetLastProductOpenData(std::uint64_t ticks) = 0;
};

class IUnlockRewardProductPresenter {
public:
    virtual ~IUnlockRewardProductPresenter() = default;
    virtual void OnUpdate() = 0;
    // `countBeforeVideo` is the saved count read as the video was asked for.
    virtual void OnRewardButtonClick(int countBeforeVideo) = 0;
    virtual void OnCheckReadyButton() = 0;
    virtual bool OnUnlockRewardButtonReady() = 0;
};

}  // namespace packages::character_shop
