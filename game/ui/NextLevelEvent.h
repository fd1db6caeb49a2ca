#pragma once
// On the object holding the multiplier buttons: the next-level and no-thanks presses also tell the
// daily-missions screen and step the crystal colour scheme, on the press itself, while the stored
// level is still the one just won.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace game::ui {

class NextLevelEvent : public engine::Behaviour {
public:
    static constexpr const char* NameButtonNextLevel = "Button_NextLevel";
    static constexpr const char* NameButtonNoThanks = "Button_NoThanks";
    // The "next" kind's button, which stands in for the multiplier.
    static constexpr const char* NameButtonNextOption = "Button_GetXNext";
    static constexpr const char* GameManagerName = "GameManager";

    void Start() override;

private:
    void Pressed();

    engine::Ref<engine::ui::Button> _buttonNextLevel;
    engine::Ref<engine::ui::Button> _buttonNoThanks;
    engine::Ref<engine::ui::Button> _buttonNextOption;
    bool _pressed = false;
};

}  // namespace game::ui
