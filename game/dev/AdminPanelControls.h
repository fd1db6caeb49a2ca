#pragma once
// The admin panel's controls, one per configuration property, each on an object named after its
// property: a slider with a number field for numbers, a toggle for switches, a drop-down for texts.
// Each shows the current value before it listens, so opening the panel stores nothing.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Dropdown;
class InputField;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace game::dev {

class AdminPanelForConfigSettings;

class AdminPanelControl : public engine::Behaviour {
public:
    void Start() override;
    // Shows the configuration's current value without storing it.
    virtual void ShowCurrentValue() = 0;
    bool Ready() const { return _ready; }

protected:
    virtual bool FindControl() = 0;
    virtual void Listen() = 0;
    const std::string& PropertyName() const;

    engine::Ref<AdminPanelForConfigSettings> _lunavexConfig;

private:
    bool _ready = false;
};

class AdminPanelSlider final : public AdminPanelControl {
public:
    void ShowCurrentValue() override;
    // End of edit in the number field.
    void ValidationValueFromInput(const std::string& value);
    // Applies the out-of-range entry the warning window asked about, clamped into the range.
    void ValidationValueFromInput();
    void SetSliderValue(float value);

    const std::string& PendingEntry() const { return _lastValue; }

protected:
    bool FindControl() override;
    void Listen() override;

private:
    void OnSliderMoved(float value);
    void Store(float value);
    bool Whole() const;
    std::string Shown(float value) const;

    engine::Ref<engine::ui::Slider> _slider;
    engine::Ref<engine::ui::InputField> _input;
    std::string _lastValue;
    engine::Subscription _endEdit, _moved;
};

class AdminPanelToggle final : public AdminPanelControl {
public:
    void ShowCurrentValue() override;

protected:
    bool FindControl() override;
    void Listen() override;

private:
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Subscription _changed;
};

class AdminPanelDropdown final : public AdminPanelControl {
public:
    void ShowCurrentValue() override;

protected:
    bool FindControl() override;
    void Listen() override;

private:
    engine::Ref<engine::ui::Dropdown> _dropdown;
    engine::Subscription _changed;
};

// Number text read the same in every locale: the whole text must be the number, and finite.
std::optional<int> ParseWholeNumber(const std::string& text);
std::optional<float> ParseRealNumber(const std::string& text);
// The shortest text that reads back as the same float ("0.01", "300").
std::string ShortestDecimal(float value);

}  // namespace game::dev
