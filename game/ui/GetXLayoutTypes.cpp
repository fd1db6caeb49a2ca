/*
 * Teaches the screen layouts to build the reward buttons: each type name gets a function that adds
 * the component to the object and fills its fields from the layout's JSON. Numbers are read at
 * once with the component's own value as the fallback, while references to other objects go
 * through the build. The type names are the keys that layouts use, so renaming one breaks the
 * layouts that carry it.
 */
#include "game/ui/GetXLayoutTypes.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/DecreasingAndDependentButtonGetX.h"
#include "game/ui/DecreasingCoefficientOverTime.h"
#include "game/ui/DependentButtonGetX.h"
#include "game/ui/GetXButtonInitializationMono.h"
#include "game/ui/GetXButtonLocalization.h"
#include "game/ui/GetXNextOption.h"
#include "game/ui/ShowAmountButtonGetX.h"
#include "game/ui/SimpleGetXButton.h"
#include "game/ui/SimpleNoThanksButton.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/LayoutRegistry.h"

namespace game::ui {
namespace {
using engine::Json;
using engine::SceneObject;
using packages::screens::LayoutBuild;
using packages::screens::LayoutRegistry;
namespace layout = packages::screens::layout;

// A button kind whose one field is its fixed multiplier.
template <typename Kind>
void AddWithMultiplier(const char* type) {
    // Kind must have a field named multiplier; it is both the target and the fallback, so a layout
    // without the key keeps the class default.
    LayoutRegistry::Instance().AddComponent(type, [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& button = object.AddComponent<Kind>();
        button.multiplier = layout::Integer(f, "multiplier", button.multiplier);
    });
}

// Shared by the two countdown kinds, which both need finishMultiplier and delay under these names.
// The starting value is left to the caller.
template <typename Countdown>
void CountdownFields(Countdown& button, const Json& f) {
    button.finishMultiplier = layout::Integer(f, "finishMultiplier", button.finishMultiplier);
    button.delay = layout::Number(f, "delay", button.delay);
}
}  // namespace

void RegisterGetXLayoutTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("GetXButtonInitializationMono", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& view = object.AddComponent<GetXButtonInitializationMono>();
        using V = GetXButtonInitializationMono;
        // The position in the list is the kind's number, so reordering the layout's paths changes
        // which template a number selects.
        layout::ReferList(object, f, "buttonGetXOptions", view, &V::buttonGetXOptions, build);
        layout::ReferList(object, f, "buttonNoThanksOptions", view, &V::buttonNoThanksOptions, build);
    });
    registry.AddComponent("GetXButtonLocalization", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& labels = object.AddComponent<GetXButtonLocalization>();
        // Order matters here too: entry 0 labels the multiplier and entry 1 the next button.
        layout::ReferList(object, f, "localizationGetXButtons", labels, &GetXButtonLocalization::localizationGetXButtons, build);
        layout::Refer(object, f, "localizationNoThanks", labels, &GetXButtonLocalization::localizationNoThanks, build);
    });
    AddWithMultiplier<SimpleGetXButton>("SimpleGetXButton");
    layout::AddPlainComponent<DependentButtonGetX>("DependentButtonGetX");
    registry.AddComponent("DecreasingCoefficientOverTime", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& button = object.AddComponent<DecreasingCoefficientOverTime>();
        button.startMultiplier = layout::Integer(f, "startMultiplier", button.startMultiplier);
        CountdownFields(button, f);
    });
    registry.AddComponent("DecreasingAndDependentButtonGetX", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // No startMultiplier is read for this kind, so one given in the layout has no effect.
        CountdownFields(object.AddComponent<DecreasingAndDependentButtonGetX>(), f);
    });
    AddWithMultiplier<ShowAmountButtonGetX>("ShowAmountButtonGetX");
    layout::AddPlainComponent<GetXNextOption>("GetXNextOption");
    registry.AddComponent("SimpleNoThanksButton", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& button = object.AddComponent<SimpleNoThanksButton>();
        button.delay = layout::Number(f, "delay", button.delay);
    });
}

}  // namespace game::ui
