/*
 * Runs the falling multiplier. SetText takes the start value from the subclass, writes the first
 * label and starts a routine that lowers the number the subclass stores. Multiplier() reads that
 * same number, so stopping the routine freezes it.
 */
#include "game/ui/CountdownGetXButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GetXButtonLabel.h"

namespace game::ui {

void CountdownGetXButton::SetText(const engine::ui::Text& text) {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { StopCountdown(); });
    _textButton = ButtonLabel(Object());
    _localizationForButton = text.GetText();
    CountedValue() = StartValue();
    SetLabel(_textButton.Get(), MultiplierLabel(_localizationForButton, CountedValue()), text);
    StopCountdown();
    if (CountedValue() > finishMultiplier) _countdown = StartRoutine(CountDown());
}

void CountdownGetXButton::StopCountdown() {
    if (_countdown) StopRoutine(_countdown);
    _countdown = {};
}

engine::Routine CountdownGetXButton::CountDown() {
    // With a start of 5, finishMultiplier 2 and delay 0.5, the label turns to 4, 3 and 2 after
    // 0.5, 1.0 and 1.5 seconds.
    while (CountedValue() > finishMultiplier) {
        co_await engine::Seconds(delay);
        CountedValue() -= 1;
        if (auto* label = _textButton.Get()) label->SetText(MultiplierLabel(_localizationForButton, CountedValue()));
    }
    _countdown = {};
}

}  // namespace game::ui
