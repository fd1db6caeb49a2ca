/*
 * Connects the widgets of the admin panel to the configuration, with the object's name as the key.
 * The shared start finds the panel, then the widgets, shows the stored value, and only then
 * subscribes to changes. From there user changes flow through the panel into the configuration,
 * while refreshes use the setters that raise no event. A number typed outside the slider's range
 * is held back as text until the warning window's answer applies it.
 */
#include "game/dev/AdminPanelControls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/dev/AdminPanelForConfigSettings.h"

namespace game::dev {

std::optional<int> ParseWholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end of the text, so "12a", "1.5" and " 12" give nothing, as do an
    // empty text and a number too large for int.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseRealNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", which the finite check turns away. A decimal comma
    // stops the parse early, so "1,5" is refused.
    if (error != std::errc() || at != end || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShortestDecimal(float value) {
    char buffer[32];
    // Without a precision to_chars gives the shortest form that round-trips: 0.1f becomes "0.1",
    // where std::to_string would give "0.100000". It may choose an exponent, which ParseRealNumber
    // reads as well.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

void AdminPanelControl::Start() {
    // The panel sits above its controls; the search starts at the parent.
    if (engine::SceneObject* parent = Object().Parent()) {
        _lunavexConfig = parent->GetComponentInParent<AdminPanelForConfigSettings>();
    }
    if (!_lunavexConfig) {
        engine::Log::Error("Admin panel control " + PropertyName() + " is not under an admin panel");
        return;
    }
    // The panel has already logged the missing configuration, so the control stays idle without a
    // second message.
    if (!_lunavexConfig->HasConfiguration()) return;
    if (!FindControl()) {
        engine::Log::Error("Admin panel control " + PropertyName() + " has no widget to show its value");
        return;
    }
    ShowCurrentValue();
    Listen();
    // Set last, so a refresh of the panel passes over controls that stopped early and have no
    // configuration or widget to use.
    _ready = true;
}

const std::string& AdminPanelControl::PropertyName() const { return Object().Name(); }

bool AdminPanelSlider::FindControl() {
    _slider = GetComponentInChildren<engine::ui::Slider>(true);
    _input = GetComponentInChildren<engine::ui::InputField>(true);
    return _slider && _input;
}

void AdminPanelSlider::Listen() {
    _endEdit = _input->onEndEdit.Subscribe([this](const std::string& text) { ValidationValueFromInput(text); });
    _moved = _slider->onValueChanged.Subscribe([this](float value) { OnSliderMoved(value); });
}

// Decides between std::int32_t and float for both reading and storing, so it must match the
// property's kind.
bool AdminPanelSlider::Whole() const { return _slider->WholeNumbers(); }

std::string AdminPanelSlider::Shown(float value) const {
    return Whole() ? std::to_string(static_cast<int>(value)) : ShortestDecimal(value);
}

void AdminPanelSlider::ShowCurrentValue() {
    if (!_lunavexConfig || !_slider || !_input) return;
    const float value = Whole() ? static_cast<float>(_lunavexConfig->GetValueByName<std::int32_t>(PropertyName()))
                                : _lunavexConfig->GetValueByName<float>(PropertyName());
    // The silent setters keep a refresh from being stored as a change. The text is taken from the
    // slider after the value is set, so both show the same number even if the slider adjusted it.
    _slider->SetValueWithoutNotify(value);
    _input->SetTextWithoutNotify(Shown(_slider->Value()));
}

void AdminPanelSlider::Store(float value) {
    if (Whole()) {
        _lunavexConfig->SetValueByName<std::int32_t>(PropertyName(), static_cast<std::int32_t>(value));
    } else {
        _lunavexConfig->SetValueByName<float>(PropertyName(), value);
    }
}

void AdminPanelSlider::OnSliderMoved(float value) {
    // Dragging stores at each change event and not only on release.
    Store(value);
    _input->SetTextWithoutNotify(Shown(value));
}

void AdminPanelSlider::ValidationValueFromInput(const std::string& value) {
    const std::optional<int> whole = ParseWholeNumber(value);
    // A whole number fills both results, while "1.5" fills only the real one. "3000000000" does
    // not fit an int, so a whole-number setting rejects it although it parses as a real number.
    const std::optional<float> real = whole ? std::optional<float>(static_cast<float>(*whole)) : ParseRealNumber(value);
    // A text that is no number, or a fraction for a whole-number setting, shows the stored value again.
    if (!real || (Whole() && !whole)) {
        _input->SetTextWithoutNotify(Shown(_slider->Value()));
        return;
    }
    const float min = _slider->MinValue();
    const float max = _slider->MaxValue();
    // Both ends of the range are accepted.
    if (*real >= min && *real <= max) {
        Store(*real);
        SetSliderValue(*real);
        _input->SetTextWithoutNotify(Shown(*real));
        return;
    }
    // With a range of 0 to 300, "500" is kept here and nothing is stored yet. The overload without
    // arguments finishes the job if the entry is applied.
    _lastValue = value;
    _lunavexConfig->WarningWindowShow(min, max, *this);
}

void AdminPanelSlider::ValidationValueFromInput() {
    // Taking the entry also empties it, so a second call finds an empty text, parses nothing and
    // returns.
    const std::string entry = std::exchange(_lastValue, {});
    std::optional<float> parsed;
    if (!Whole()) {
        parsed = ParseRealNumber(entry);
    } else if (const std::optional<int> whole = ParseWholeNumber(entry)) {
        parsed = static_cast<float>(*whole);
    }
    if (!parsed || !_slider) return;
    // The slider cannot hold a value outside its range, so the range's end is what is stored.
    const float clamped = std::clamp(*parsed, _slider->MinValue(), _slider->MaxValue());
    Store(clamped);
    _slider->SetValueWithoutNotify(clamped);
    _input->SetTextWithoutNotify(Shown(_slider->Value()));
}

void AdminPanelSlider::SetSliderValue(float value) {
    if (_slider) _slider->SetValue(value);
}

bool AdminPanelToggle::FindControl() {
    _toggle = GetComponentInChildren<engine::ui::Toggle>(true);
    return static_cast<bool>(_toggle);
}

void AdminPanelToggle::Listen() {
    _changed = _toggle->onValueChanged.Subscribe([this](bool on) { _lunavexConfig->SetValueByName<bool>(PropertyName(), on); });
}

void AdminPanelToggle::ShowCurrentValue() {
    if (_lunavexConfig && _toggle) _toggle->SetIsOnWithoutNotify(_lunavexConfig->GetValueByName<bool>(PropertyName()));
}

bool AdminPanelDropdown::FindControl() {
    _dropdown = GetComponentInChildren<engine::ui::Dropdown>(true);
    return static_cast<bool>(_dropdown);
}

void AdminPanelDropdown::Listen() {
    _changed = _dropdown->onValueChanged.Subscribe([this](int index) {
        const auto& options = _dropdown->Options();
        // An index outside the list stores nothing. The option's text is stored, not its index, so
        // reordering the options does not change a stored setting.
        if (index >= 0 && index < static_cast<int>(options.size())) {
            _lunavexConfig->SetValueByName<std::string>(PropertyName(), options[static_cast<std::size_t>(index)]);
        }
    });
}

void AdminPanelDropdown::ShowCurrentValue() {
    if (!_lunavexConfig || !_dropdown) return;
    const std::string current = _lunavexConfig->GetValueByName<std::string>(PropertyName());
    // A stored text that is not among the options leaves both the selection and the configuration
    // as they were, with only a warning.
    if (const int index = _dropdown->IndexOf(current); index >= 0) {
        _dropdown->SetValueWithoutNotify(index);
    } else {
        engine::Log::Warning("Admin panel: " + PropertyName() + " holds \"" + current + "\", which is not among its options");
    }
}

}  // namespace game::dev
