#pragma once
// The final screen's two buttons as the screen sees them: the reward multiplier (what a completed
// rewarded ad multiplies the reward by) and the button that declines it. Both take their label's
// content and font from a localized text.
namespace engine::ui {
class Text;
}

namespace game::ui {

class IGetXButton {
public:
    virtual ~IGetXButton() = default;
    virtual int Multiplier() const = 0;
    virtual void SetText(const engine::ui::Text& text) = 0;
};

class INoThanksButton {
public:
    virtual ~INoThanksButton() = default;
    virtual void SetText(const engine::ui::Text& text) = 0;
};

}  // namespace game::ui
