#include "game/ui/LevelScreensLayoutTypes.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/NextLevelEvent.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace game::ui {
namespace {
using engine::Json;
using engine::SceneObject;
using packages::screens::LayoutBuild;
using packages::screens::LayoutRegistry;
namespace layout = packages::screens::layout;

// An object field: set to the object at the path `key` once the layout is built.
template <typename T>
void ReferObject(SceneObject& object, const Json& fields, const char* key, T& component, engine::Ref<SceneObject> T::*field,
                 LayoutBuild& build) {
    const std::string path = layout::Text(fields, key);
    if (path.empty()) return;
    const engine::Ref<T> ref(&component);
    build.Reference(object, path, [ref, field](SceneObject* target) {
        if (ref && target) ref.Get()->*field = target;
    });
}

void RegisterFinalScreen() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("FinalScreenCustom", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<FinalScreenCustom>();
        screen._ChestBoxTime = std::max(0.0f, layout::Number(f, "chestBoxTime", screen._ChestBoxTime));
        using S = FinalScreenCustom;
        ReferObject(object, f, "mainPresetRewardLoaded", screen, &S::_mainPresetRewardLoaded, build);
        ReferObject(object, f, "mainPresetRewardNotLoaded", screen, &S::_mainPresetRewardNotLoaded, build);
        ReferObject(object, f, "rewardedClickedPreset", screen, &S::_RewardedClickedPreset, build);
        ReferObject(object, f, "nextLevelClickedPreset", screen, &S::_NextLevelClickedPreset, build);
        ReferObject(object, f, "chestBoxPreset", screen, &S::_ChestBoxPreset, build);
        if (const std::string path = layout::Text(f, "diamondMainText"); !path.empty()) {
            const engine::Ref<S> ref(&screen);
            build.Reference(object, path, [ref](SceneObject* target) {
                if (ref && target) ref->_diamondMainText = target->GetComponent<packages::screens::DynamicChangeableNumber>();
            });
        }
    });
    registry.AddComponent("NextLevelEvent", [](SceneObject& object, const Json&, LayoutBuild&) { object.AddComponent<NextLevelEvent>(); });
}
}  // namespace

void RegisterLevelScreensLayoutTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterFinalScreen();
}

}  // namespace game::ui
