#include "packages/screens/Toggle.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace packages::screens {

void Toggle::OnEnable() {
    _selfButtonComponent = GetComponent<engine::ui::Button>();
    if (auto* button = _selfButtonComponent.Get()) _clickListener = button->onClick.AddListener([this] { Click(); });
}

void Toggle::OnDisable() {
    if (auto* button = _selfButtonComponent.Get()) button->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
    // Routines end with the object; a turn cut short leaves no handle behind.
    _clickCorutine = {};
    _turning = false;
}

void Toggle::Start() {
    if (_turning) return;
    _turning = true;
    _clickCorutine = StartRoutine(Turn(_activeState, 1, false));
}

void Toggle::Click() {
    if (_turning) return;
    _turning = true;
    _clickCorutine = StartRoutine(Turn(!_activeState, 0.3f, true));
}

engine::Routine Toggle::Turn(bool nextState, float speed, bool changeActiveState) {
    const engine::Vec2 target{nextState ? DeltaXPosition : -DeltaXPosition, KnobY};
    if (nextState) {
        ThenTurnOn.Invoke();
    } else {
        ThenTurnOff.Invoke();
    }
    const float factor = std::clamp(speed, 0.0f, 1.0f);
    // Each step closes the factor's share of the gap; a factor of 0 would never arrive, so it is
    // bounded by a step count well past what any authored speed needs.
    for (int step = 0; step < 1000; ++step) {
        engine::ui::RectTransform* knob = _handle.Get();
        if (knob == nullptr || (target - knob->anchoredPosition).Length() <= 1) break;
        co_await engine::Seconds(0.01);
        knob = _handle.Get();
        if (knob == nullptr) break;
        knob->anchoredPosition = knob->anchoredPosition + (target - knob->anchoredPosition) * factor;
        if (auto* panel = _togglePanel.Get()) panel->color = nextState ? TurnOnColor : TurnOffColor;
    }
    if (auto* panel = _togglePanel.Get()) panel->color = nextState ? TurnOnColor : TurnOffColor;
    if (changeActiveState) _activeState = nextState;
    _turning = false;
}

}  // namespace packages::screens
