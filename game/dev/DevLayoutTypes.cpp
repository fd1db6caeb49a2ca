/*
 * Teaches the layout system the development tools: component names that a layout can place on
 * objects, and method names that its events can call. Component factories run while a layout is
 * being built, so links to other objects are queued as references and filled in by callbacks.
 * Those callbacks hold a Ref to the component and test it before use. BuildDevTools registers
 * everything first and then builds the scene, and does neither in a distribution build.
 */
#include "game/dev/DevLayoutTypes.h"

#include <charconv>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/dev/AdminPanelConfigSettingCreate.h"
#include "game/dev/AdminPanelForConfigSettings.h"
#include "game/dev/DevLevelControl.h"
#include "game/dev/WarningWindowForAdminPanel.h"
#include "game/dev/DevelopmentPanel.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace game::dev {
namespace {
using engine::Json;
using engine::SceneObject;
using packages::screens::LayoutBuild;
using packages::screens::LayoutRegistry;
namespace layout = packages::screens::layout;

// Binds a method without parameters to a layout name. The component is looked up on the target at
// each call, so one registration serves every object that has a T. The argument from the layout is
// ignored, and a target without the component is logged under the binding's name.
template <typename T>
void AddMethod(const std::string& name, void (T::*method)()) {
    LayoutRegistry::Instance().AddMethod(name, [method, name](SceneObject& target, const std::string&) {
        if (T* component = target.GetComponent<T>()) {
            (component->*method)();
        } else {
            engine::Log::Error("Layout binding " + name + ": " + target.Name() + " has no such component");
        }
    });
}

// A text at `key` (a path from the object) once the layout is built.
void ReferText(SceneObject& object, const Json& fields, const char* key, LayoutBuild& build,
               std::function<void(engine::ui::Text*)> set) {
    const std::string path = layout::Text(fields, key);
    // An absent or empty path queues nothing, and the component's field keeps its initial value.
    if (path.empty()) return;
    // The setter is moved into the callback because the callback can run after this function has
    // returned. If the target exists but has no Text, the setter still runs and receives null.
    build.Reference(object, path, [set = std::move(set)](SceneObject* target) {
        if (target != nullptr) set(target->GetComponent<engine::ui::Text>());
    });
}

void RegisterDevelopmentPanel() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("DevelopmentPanel", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& panel = object.AddComponent<DevelopmentPanel>();
        // The component's own initial value is the fallback, so a layout names only what it wants
        // to change.
        panel._shakeDetectionThreshold = layout::Number(f, "shakeDetectionThreshold", panel._shakeDetectionThreshold);
        // The callbacks copy this Ref instead of capturing the local reference, so they can tell
        // when the panel no longer exists.
        const engine::Ref<DevelopmentPanel> ref(&panel);
        ReferText(object, f, "levelChangeStatusText", build, [ref](engine::ui::Text* text) {
            if (ref) ref->levelChangeStatusText = text;
        });
        ReferText(object, f, "diamondsText", build, [ref](engine::ui::Text* text) {
            if (ref) ref->diamondsText = text;
        });
    });
    // The strings are the names layouts use after "DevelopmentPanel.", so renaming one breaks the
    // layouts that call it. An operation missing from this list cannot be called from a layout by
    // name.
    const std::pair<const char*, void (DevelopmentPanel::*)()> operations[] = {
        {"OnPanelOpened", &DevelopmentPanel::OnPanelOpened},
        {"OnPanelClosed", &DevelopmentPanel::OnPanelClosed},
        {"OnUIChanged", &DevelopmentPanel::OnUIChanged},
        {"OnLevelNumberPlusOneClicked", &DevelopmentPanel::OnLevelNumberPlusOneClicked},
        {"OnLevelNumberMinusOneClicked", &DevelopmentPanel::OnLevelNumberMinusOneClicked},
        {"OnLevelNumberPlusTenClicked", &DevelopmentPanel::OnLevelNumberPlusTenClicked},
        {"OnLevelNumberMinusTenClicked", &DevelopmentPanel::OnLevelNumberMinusTenClicked},
        {"OnLevelRestart", &DevelopmentPanel::OnLevelRestart},
        {"OnMinusTenMetres", &DevelopmentPanel::OnMinusTenMetres},
        {"OnExtraKeyCollect", &DevelopmentPanel::OnExtraKeyCollect},
        {"OnExtraKeyRemove", &DevelopmentPanel::OnExtraKeyRemove},
        {"OnChestBoxPercentIncreased", &DevelopmentPanel::OnChestBoxPercentIncreased},
        {"OnCrystalsIncreased", &DevelopmentPanel::OnCrystalsIncreased},
        {"OnGameSpeedIncreased", &DevelopmentPanel::OnGameSpeedIncreased},
        {"OnExclusiveSkinOpened", &DevelopmentPanel::OnExclusiveSkinOpened},
        {"OnBannerChanged", &DevelopmentPanel::OnBannerChanged},
    };
    // The first entry becomes "DevelopmentPanel.OnPanelOpened".
    for (const auto& [name, method] : operations) AddMethod<DevelopmentPanel>(std::string("DevelopmentPanel.") + name, method);
}

void RegisterLevelControls() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("DevLevelControl", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<DevLevelControl>();
    });
    AddMethod<DevLevelControl>("DevLevelControl.LoadBlackLevel", &DevLevelControl::LoadBlackLevel);
    AddMethod<DevLevelControl>("DevLevelControl.LoadAdsLevel", &DevLevelControl::LoadAdsLevel);
    AddMethod<DevLevelControl>("DevLevelControl.LoadSampleScene", &DevLevelControl::LoadSampleScene);
    AddMethod<DevLevelControl>("DevLevelControl.ResetUI", &DevLevelControl::ResetUI);
    // Registered directly because it needs the argument, which AddMethod drops.
    registry.AddMethod("DevLevelControl.SetColor", [](SceneObject& target, const std::string& argument) {
        int colorSet = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), colorSet);
        // The whole argument must be an integer: "2" passes, while "2x" and an empty text are
        // logged and change nothing.
        if (error != std::errc() || end != argument.data() + argument.size()) {
            engine::Log::Error("DevLevelControl.SetColor: \"" + argument + "\" is not a colour set");
            return;
        }
        // A target without the component is passed over silently here, unlike in AddMethod.
        if (auto* control = target.GetComponent<DevLevelControl>()) control->SetColor(colorSet);
    });
    registry.AddComponent("DevPanel", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& panel = object.AddComponent<DevPanel>();
        const engine::Ref<DevPanel> ref(&panel);
        ReferText(object, f, "previewText", build, [ref](engine::ui::Text* text) {
            if (ref) ref->previewText = text;
        });
    });
    AddMethod<DevPanel>("DevPanel.NextDay", &DevPanel::NextDay);
}
// The plain widgets the admin panel's templates are made of.
void RegisterWidgets() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("InputField", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& field = object.AddComponent<engine::ui::InputField>();
        const std::string kind = layout::Text(f, "contentType", "standard");
        // Any text other than "decimal" or "integer" gives a standard field, including a misspelt
        // one.
        field.contentType = kind == "decimal"   ? engine::ui::InputContentType::DecimalNumber
                            : kind == "integer" ? engine::ui::InputContentType::IntegerNumber
                                                : engine::ui::InputContentType::Standard;
        field.characterLimit = layout::Integer(f, "characterLimit", 0);
        const engine::Ref<engine::ui::InputField> ref(&field);
        ReferText(object, f, "text", build, [ref](engine::ui::Text* text) {
            if (ref) ref->textComponent = text;
        });
    });
    registry.AddComponent("CheckToggle", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& toggle = object.AddComponent<engine::ui::Toggle>();
        const engine::Ref<engine::ui::Toggle> ref(&toggle);
        // Without a "graphic" entry the path is "Check", so a toggle whose mark has that name
        // needs no setting. If the target is missing, the graphic stays as it was.
        build.Reference(object, layout::Text(f, "graphic", "Check"), [ref](SceneObject* target) {
            if (ref && target) ref->graphic = target->GetComponent<engine::ui::Graphic>();
        });
    });
    registry.AddComponent("Dropdown", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
        // Both sizes fall back to the values the new dropdown already holds.
        dropdown.itemHeight = layout::Number(f, "itemHeight", dropdown.itemHeight);
        dropdown.itemFontSize = layout::Number(f, "itemFontSize", dropdown.itemFontSize);
        const engine::Ref<engine::ui::Dropdown> ref(&dropdown);
        ReferText(object, f, "caption", build, [ref](engine::ui::Text* text) {
            if (ref) ref->captionText = text;
        });
    });
}

void RegisterAdminPanel() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("AdminPanelForConfigSettings", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<AdminPanelForConfigSettings>();
    });
    AddMethod<AdminPanelForConfigSettings>("AdminPanelForConfigSettings.ResetAllValue", &AdminPanelForConfigSettings::ResetAllValue);
    AddMethod<AdminPanelForConfigSettings>("AdminPanelForConfigSettings.Open", &AdminPanelForConfigSettings::Open);
    AddMethod<AdminPanelForConfigSettings>("AdminPanelForConfigSettings.Close", &AdminPanelForConfigSettings::Close);
    registry.AddComponent("AdminPanelConfigSettingCreate", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& creator = object.AddComponent<AdminPanelConfigSettingCreate>();
        // Read at once and not through a reference, because the choice between all rows and named
        // rows is made from it below.
        creator.nameCreatingControl = layout::Text(f, "nameCreatingControl");
        const engine::Ref<AdminPanelConfigSettingCreate> ref(&creator);
        using Field = engine::Ref<SceneObject> AdminPanelConfigSettingCreate::*;
        // Pointers to members let one loop fill the three template fields, each from the layout
        // entry of the same name.
        const std::pair<const char*, Field> templates[] = {{"sliderObject", &AdminPanelConfigSettingCreate::sliderObject},
                                                           {"toggleObject", &AdminPanelConfigSettingCreate::toggleObject},
                                                           {"dropDown", &AdminPanelConfigSettingCreate::dropDown}};
        for (const auto& [key, field] : templates) {
            build.Reference(object, layout::Text(f, key), [ref, field](SceneObject* target) {
                // A null target is stored as well. CreateControl then logs an error for each
                // property that needs that template and goes on with the rest.
                if (ref) ref.Get()->*field = target;
            });
        }
        // The rows are made once the templates are known: every property, or those named nameCreatingControl.
        const bool byName = !creator.nameCreatingControl.empty();
        // Queued after the three templates and dependent on the callbacks running in that order.
        // If it ran earlier, the template fields would still be empty and each row would end in an
        // error. The path "." serves only to get a callback, whose target is ignored.
        build.Reference(object, ".", [ref, byName](SceneObject*) {
            if (!ref) return;
            if (byName) ref->CreateControlsByName();
            else ref->CreateControls();
        });
    });
    registry.AddComponent("WarningWindowForAdminPanel", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<WarningWindowForAdminPanel>();
    });
    AddMethod<WarningWindowForAdminPanel>("WarningWindowForAdminPanel.ApplyPress", &WarningWindowForAdminPanel::ApplyPress);
    AddMethod<WarningWindowForAdminPanel>("WarningWindowForAdminPanel.DiscardPress", &WarningWindowForAdminPanel::DiscardPress);
    registry.AddComponent("CategorySelectionOnAdminPanel", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& pages = object.AddComponent<CategorySelectionOnAdminPanel>();
        const Json& screens = layout::Field(f, "screens");
        // Without a list the component stays in place with no pages.
        if (!screens.is_array()) return;
        // Sized before the references are queued, so each callback can write to its own index in
        // whatever order they run.
        pages.screens.resize(screens.size());
        const engine::Ref<CategorySelectionOnAdminPanel> ref(&pages);
        for (std::size_t i = 0; i < screens.size(); ++i) {
            // An entry that is not text becomes an empty path but keeps its index, so the later
            // pages still match their positions in the layout. A page that is not found leaves its
            // slot unset.
            build.Reference(object, screens[i].is_string() ? screens[i].get<std::string>() : "", [ref, i](SceneObject* target) {
                if (ref && target) ref->screens[i] = target->GetComponent<engine::ui::CanvasGroup>();
            });
        }
    });
    registry.AddMethod("CategorySelectionOnAdminPanel.SetActive", [](SceneObject& target, const std::string& argument) {
        // The argument is handed over as text, and its meaning is left to the component.
        if (auto* pages = target.GetComponent<CategorySelectionOnAdminPanel>()) pages->SetActive(argument);
    });
}
}  // namespace

void RegisterDevLayoutTypes() {
    // Makes later calls do nothing, so BuildDevTools can run again without registering the same
    // names twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterDevelopmentPanel();
    RegisterLevelControls();
    RegisterWidgets();
    RegisterAdminPanel();
}

void BuildDevTools() {
    if (packages::buildinfo::BuildManifestProvider::IsDistributionBuild()) return;
    // Registration has to come before the scene is built, because the layout refers to these
    // components and methods by name.
    RegisterDevLayoutTypes();
    packages::screens::ScreenLayout::BuildScene(DevToolsLayout);
}

}  // namespace game::dev
