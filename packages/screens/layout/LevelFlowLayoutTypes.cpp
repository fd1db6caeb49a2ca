#include "packages/screens/layout/LevelFlowLayoutTypes.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "packages/screens/FailScreen.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace packages::screens {
namespace {
using engine::Json;
using engine::SceneObject;

using layout::Field;

void ReferObject(SceneObject& object, const Json& fields, const char* key, std::function<void(SceneObject*)> set, LayoutBuild& build) {
    const std::string path = layout::Text(fields, key);
    if (!path.empty()) build.Reference(object, path, std::move(set));
}
}  // namespace

void RegisterLevelFlowLayoutTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("FailScreen", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<FailScreen>();
        screen._waitingTime = layout::Number(f, "waitingTime", screen._waitingTime);
        const engine::Ref<FailScreen> ref(&screen);
        ReferObject(object, f, "timerImage", [ref](SceneObject* target) {
            if (ref && target) ref->_timerImage = target->GetComponent<engine::ui::Image>();
        }, build);
        ReferObject(object, f, "mainPreset", [ref](SceneObject* target) {
            if (ref) ref->MainPreset = target;
        }, build);
        ReferObject(object, f, "timeOutPreset", [ref](SceneObject* target) {
            if (ref) ref->TimeOutPreset = target;
        }, build);
        if (const Json& bindings = Field(f, "continueEvent"); !bindings.is_null()) {
            if (auto action = build.Action(object, bindings); action) screen.ContinueEvent.AddListener(action);
        }
    });
    registry.AddMethod("FailScreen.NoThanks", [](SceneObject& target, const std::string&) {
        if (auto* screen = target.GetComponent<FailScreen>()) screen->NoThanks();
    });
}

}  // namespace packages::screens
