/*
 * Turns the property table into rows of the admin panel. For each property a template is picked by
 * kind, copied under this object, placed, named and labelled, and given its limits or options. The
 * matching control component is added last, because it later reads the object's name and the
 * prepared widget to load and store the value. The two constructor tables are keyed by property
 * name and are only read after construction.
 */
#include "game/dev/AdminPanelConfigSettingCreate.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/dev/AdminPanelControls.h"
#include "game/dev/AdminPanelProperties.h"

namespace game::dev {

// Each pair is the slider's minimum and maximum. A number property without an entry keeps the
// range of its template, and a text property without an entry keeps the template's options.
AdminPanelConfigSettingCreate::AdminPanelConfigSettingCreate()
    : _sliderMaxAndMinValue{
          {"BannerAdStartingLevel", {0, 100000}},
          {"InterstitialAdFrequencySeconds", {0, 300}},
          {"InterstitialAdShowAmount", {0, 100000}},
          {"InterstitialAdSkipAmount", {0, 100000}},
          {"InterstitialAdStartingLevel", {0, 100000}},
          {"ConfigContinuousHapticDuration", {10, 40}},
          {"ConfigContinuousHapticIntensity", {0.01f, 0.5f}},
          {"ConfigContinuousHapticSharpness", {0.01f, 0.5f}},
          {"BladeGrowthRate", {1, 10}},
          {"HapticFramesSkipCount", {0, 5}},
          {"ShopStartLevel", {5, 54}},
          {"SlicingAngularDrag", {15, 45}},
          {"ChestBoxDeltaPercentage", {5, 50}},
          {"AntiAliasingLevel", {0, 4}},
      },
      _dropDownOptions{
          {"GetXButtonType", {"default", "reward_based", "countdown", "reward_based_countdown", "two_buttons", "next"}},
      } {}

std::string AdminPanelConfigSettingCreate::GetName(std::string_view nameControls) {
    // Each alternative matches one character and only looks ahead at what follows, so no letter is
    // lost when "$1 " puts a space after it. In "GetXButtonType" the t before X, the X before "Bu"
    // and the n before T match, giving "Get X Button Type". Digits in a row stay together.
    static const std::regex words("([a-z](?=[A-Z]|[0-9])|[A-Z](?=[A-Z][a-z]|[0-9])|[0-9](?=[^0-9]))");
    return std::regex_replace(std::string(nameControls), words, "$1 ");
}

void AdminPanelConfigSettingCreate::CreateControls() {
    // The first row sits at y = 80, the second at 0 and the third at -80.
    const std::vector<ConfigProperty>& table = ConfigPropertyTable();
    for (std::size_t i = 0; i < table.size(); ++i) CreateControl(table[i], RowSpacing - RowSpacing * static_cast<float>(i));
}

void AdminPanelConfigSettingCreate::CreateControlsByName() {
    int row = 0;
    for (const ConfigProperty& property : ConfigPropertyTable()) {
        if (property.name != nameCreatingControl) continue;
        // The row number grows only on a match, so a single match lands at y = 80 wherever it
        // stands in the table. A name that matches nothing creates no control.
        CreateControl(property, RowSpacing - RowSpacing * static_cast<float>(row++));
    }
}

void AdminPanelConfigSettingCreate::CreateControl(const ConfigProperty& property, float y) {
    const bool number = property.kind == ConfigKind::Int || property.kind == ConfigKind::Float;
    engine::SceneObject* source = number ? sliderObject.Get() : property.kind == ConfigKind::Bool ? toggleObject.Get() : dropDown.Get();
    // Without a template the property is skipped, but the rows after it keep their places, so a
    // gap remains.
    if (source == nullptr) {
        engine::Log::Error("Admin panel: no template for " + std::string(property.name));
        return;
    }
    engine::SceneObject& control = engine::Instantiate(*source, &Object());
    control.SetActive(true);
    // The control finds its configuration property by this name, so it must be the exact property
    // name and not the label.
    control.SetName(std::string(property.name));
    if (auto* rect = control.GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, y};
    if (auto* label = control.GetComponentInChildren<engine::ui::Text>(true)) label->SetText(GetName(property.name));
    if (number) {
        if (auto* slider = control.GetComponentInChildren<engine::ui::Slider>(true)) {
            if (const auto range = _sliderMaxAndMinValue.find(property.name); range != _sliderMaxAndMinValue.end()) {
                slider->SetMinValue(range->second.first);
                slider->SetMaxValue(range->second.second);
            }
            // This must agree with the property's kind: the slider control picks integer or float
            // access from it, and a mismatch with the kind is fatal in the panel.
            slider->SetWholeNumbers(property.kind == ConfigKind::Int);
        }
        control.AddComponent<AdminPanelSlider>();
    } else if (property.kind == ConfigKind::Bool) {
        control.AddComponent<AdminPanelToggle>();
    } else {
        if (auto* dropdown = control.GetComponentInChildren<engine::ui::Dropdown>(true)) {
            // The options have to be in place before the control shows its value, since it looks
            // the stored text up among them.
            if (const auto options = _dropDownOptions.find(property.name); options != _dropDownOptions.end()) {
                dropdown->SetOptions(options->second);
            }
        }
        control.AddComponent<AdminPanelDropdown>();
    }
}

}  // namespace game::dev
