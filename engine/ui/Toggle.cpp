/*
 * Flips a boolean on click and shows it by enabling or disabling a graphic.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    // Done before the event, so listeners see the new state and graphic.
    ShowState();
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

// Brings the graphic in line with the initial state, without an event.
void Toggle::Start() { ShowState(); }

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

}  // namespace engine::ui
