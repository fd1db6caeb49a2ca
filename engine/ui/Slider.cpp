/*
 * Keeps a number within two bounds and shows it by moving the anchors of the fill and handle
 * rects. Setters and pointer input end in Set, which clamps, updates the visuals and then
 * notifies. Pointer input goes through a normalized position taken from the slider's own screen
 * rect, so it needs a finished layout.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::Clamp(float v) const {
    // The bounds may be given in reverse, and std::clamp requires low <= high.
    const float lo = std::min(_min, _max);
    const float hi = std::max(_min, _max);
    // NaN would pass through std::clamp and then compare as changed on every Set.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::SetMinValue(float min) {
    _min = min;
    // Applies the new bound to the stored value: 8 with min raised to 10 becomes 10 and notifies.
    Set(_value, true);
}
void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
}
void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// Also works with reversed bounds: min 10, max 0 and value 8 give 0.2.
float Slider::NormalizedValue() const {
    if (_max == _min) return 0;
    return (_value - _min) / (_max - _min);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(_min + (_max - _min) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    const bool changed = v != _value;
    _value = v;
    // Runs before the event, so listeners find the rects already matching the value.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    const float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {t, fill->anchorMax.y};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetFromPointer(Vec2 screen) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || !rt->LaidOut()) return;
    const Rect r = rt->ScreenRect();
    if (r.width <= 0) return;
    SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnBeginDrag(PointerEventData& /*event*/) {}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace engine::ui
