#pragma once
// Builds the admin panel's controls from three templates (slider, toggle, drop-down), one row per
// configuration property, 80 units apart, each named after its property and labelled in words.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game::dev {

struct ConfigProperty;

class AdminPanelConfigSettingCreate final : public engine::Behaviour {
public:
    static constexpr float RowSpacing = 80;

    AdminPanelConfigSettingCreate();

    engine::Ref<engine::SceneObject> sliderObject;
    engine::Ref<engine::SceneObject> toggleObject;
    engine::Ref<engine::SceneObject> dropDown;
    std::string nameCreatingControl;

    void CreateControls();
    void CreateControlsByName();
    // "BannerAdStartingLevel" -> "Banner Ad Starting Level".
    static std::string GetName(std::string_view nameControls);

    const std::map<std::string, std::pair<float, float>, std::less<>>& SliderRanges() const { return _sliderMaxAndMinValue; }
    const std::map<std::string, std::vector<std::string>, std::less<>>& DropDownOptions() const { return _dropDownOptions; }

private:
    void CreateControl(const ConfigProperty& property, float y);

    std::map<std::string, std::pair<float, float>, std::less<>> _sliderMaxAndMinValue;
    std::map<std::string, std::vector<std::string>, std::less<>> _dropDownOptions;
};

}  // namespace game::dev
