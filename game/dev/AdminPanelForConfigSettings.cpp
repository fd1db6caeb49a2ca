/*
 * Stands between the panel's controls and the configuration. Awake creates the configuration,
 * finds the warning window and collects the override keys; controls then read and write by
 * property name, with name and kind checked against the table first. Reads go to the configuration
 * itself, while writes need its override form and are refused with a log entry when there is none.
 * Reset and opening both end by making the ready controls show their values again.
 */
#include "game/dev/AdminPanelForConfigSettings.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/dev/AdminPanelControls.h"
#include "game/dev/WarningWindowForAdminPanel.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "packages/diagnostics/Utils.h"
#include "packages/remote-config/LunavexConfigForAdminPanel.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::dev {
namespace {
// Words for the message when a property is asked for as the wrong kind.
const char* KindName(ConfigKind kind) {
    switch (kind) {
        case ConfigKind::Int: return "a whole number";
        case ConfigKind::Float: return "a real number";
        case ConfigKind::Bool: return "a switch";
        case ConfigKind::Text: return "a text";
    }
    return "?";
}
}  // namespace

void AdminPanelForConfigSettings::Awake() {
    // The early return leaves the configuration and the overrides null and the key list empty.
    if (packages::buildinfo::BuildManifestProvider::IsDistributionBuild()) {
        Object().SetActive(false);
        engine::Destroy(Object());
        return;
    }
    try {
        _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& error) {
        // A scene without the configuration object (a test's, say): the panel's controls stay empty.
        engine::Log::Error(std::string("The admin panel has no configuration: ") + error.what());
    }
    // The cast gives null both when creation failed and when the configuration is of another type.
    // In the second case values can still be read, but Write refuses them.
    _overrides = dynamic_cast<packages::remoteconfig::LunavexConfigForAdminPanel*>(_lunavexConfig.get());
    _warningWindow = GetComponentInChildren<WarningWindowForAdminPanel>(true);
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    _propsLunavexConfig = &ConfigPropertyTable();
    // Every property's override, so a reset returns the whole configuration to its live values.
    for (const ConfigProperty& property : *_propsLunavexConfig) _overrideKeys.emplace_back(property.key);
}

const ConfigProperty& AdminPanelForConfigSettings::Property(std::string_view nameProperty, ConfigKind kind) const {
    // Falls back to the shared table, so a lookup also works before Awake has set the pointer.
    const std::vector<ConfigProperty>& table = _propsLunavexConfig ? *_propsLunavexConfig : ConfigPropertyTable();
    for (const ConfigProperty& property : table) {
        if (property.name != nameProperty) continue;
        // Checking the kind here is what lets the std::get in GetValueByName succeed. LogAndCrash
        // must not return, here or below, as there is no valid property to hand back.
        if (property.kind != kind) {
            packages::diagnostics::Utils::LogAndCrash("Property with name: " + std::string(nameProperty) + " is not " +
                                                      KindName(kind));
        }
        return property;
    }
    packages::diagnostics::Utils::LogAndCrash("Property with name: " + std::string(nameProperty) + " doesn\u2019t exist");
}

ConfigValue AdminPanelForConfigSettings::Read(std::string_view nameProperty, ConfigKind kind) const {
    const ConfigProperty& property = Property(nameProperty, kind);
    // Reading without a configuration is fatal, so callers ask HasConfiguration first, as the
    // controls do when they start.
    if (!_lunavexConfig) packages::diagnostics::Utils::LogAndCrash("The admin panel has no configuration");
    return property.read(*_lunavexConfig);
}

void AdminPanelForConfigSettings::Write(std::string_view nameProperty, const ConfigValue& value, ConfigKind kind) {
    // Looked up before the override check, so a wrong name or kind is fatal even where nothing can
    // be written.
    const ConfigProperty& property = Property(nameProperty, kind);
    if (_overrides == nullptr) {
        engine::Log::Error("The configuration takes no overrides here; " + std::string(nameProperty) + " is unchanged");
        return;
    }
    property.write(*_overrides, value);
}

void AdminPanelForConfigSettings::WarningWindowShow(float min, float max, AdminPanelSlider& slider) {
    // Without a window the question is not shown and the slider's entry stays pending and
    // unstored.
    if (_warningWindow) _warningWindow->SetMessage(min, max, slider);
}

void AdminPanelForConfigSettings::ResetAllValue() {
    for (const std::string& key : _overrideKeys) engine::Preferences::DeleteKey(key);
    // Must follow the deletions so the controls read the values left after them. Showing a value
    // stores nothing, so the overrides are not written back.
    RefreshControls();
}

void AdminPanelForConfigSettings::Open() {
    if (_canvasGroup) {
        _canvasGroup->alpha = 1;
        _canvasGroup->blocksRaycasts = true;
        _canvasGroup->interactable = true;
    }
    RefreshControls();
}

void AdminPanelForConfigSettings::Close() {
    if (!_canvasGroup) return;
    // Closing only hides the panel and blocks input. The object stays active, and the controls
    // keep their subscriptions.
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksRaycasts = false;
    _canvasGroup->interactable = false;
}

bool AdminPanelForConfigSettings::IsOpen() const { return _canvasGroup && _canvasGroup->alpha > 0.5f; }

void AdminPanelForConfigSettings::RefreshControls() {
    // Controls that never finished starting are skipped, since their configuration or widget may
    // be null.
    for (AdminPanelControl* control : Object().GetComponentsInChildren<AdminPanelControl>(true)) {
        if (control->Ready()) control->ShowCurrentValue();
    }
}

}  // namespace game::dev
