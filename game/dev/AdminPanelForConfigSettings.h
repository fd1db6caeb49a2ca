#pragma once
// The root of the configuration admin panel: reads and writes each configuration property by name
// through the override configuration, which stores a change at once under the key's own name.
// Removed at start in a distribution build (where the configuration has no overrides).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dev/AdminPanelProperties.h"

namespace engine::ui {
class CanvasGroup;
}
namespace packages::remoteconfig {
class LunavexConfig;
class LunavexConfigForAdminPanel;
}  // namespace packages::remoteconfig

namespace game::dev {

class AdminPanelSlider;
class WarningWindowForAdminPanel;

class AdminPanelForConfigSettings final : public engine::Behaviour {
public:
    void Awake() override;

    // The value of the property named nameProperty; a name no property has is fatal.
    template <typename T>
    T GetValueByName(std::string_view nameProperty) const {
        return std::get<T>(Read(nameProperty, Kind<T>()));
    }
    template <typename T>
    void SetValueByName(std::string_view nameProperty, T value) {
        Write(nameProperty, ConfigValue(std::move(value)), Kind<T>());
    }

    void WarningWindowShow(float min, float max, AdminPanelSlider& slider);
    // Deletes the override of every property and shows the values the configuration reads then.
    void ResetAllValue();
    // Shown from the development panel; every control shows the current value again.
    void Open();
    void Close();
    bool IsOpen() const;
    bool HasConfiguration() const { return _lunavexConfig != nullptr; }

    const std::vector<std::string>& OverrideKeys() const { return _overrideKeys; }

private:
    template <typename T>
    static constexpr ConfigKind Kind() {
        if constexpr (std::is_same_v<T, bool>) return ConfigKind::Bool;
        else if constexpr (std::is_same_v<T, float>) return ConfigKind::Float;
        else if constexpr (std::is_same_v<T, std::string>) return ConfigKind::Text;
        else return ConfigKind::Int;
    }
    const ConfigProperty& Property(std::string_view nameProperty, ConfigKind kind) const;
    ConfigValue Read(std::string_view nameProperty, ConfigKind kind) const;
    void Write(std::string_view nameProperty, const ConfigValue& value, ConfigKind kind);
    void RefreshControls();

    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    packages::remoteconfig::LunavexConfigForAdminPanel* _overrides = nullptr;  // owned by _lunavexConfig
    const std::vector<ConfigProperty>* _propsLunavexConfig = nullptr;
    engine::Ref<WarningWindowForAdminPanel> _warningWindow;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    std::vector<std::string> _overrideKeys;
};

}  // namespace game::dev
