/*
 * Maps type names in layout JSON to the final screen, its next-level companion and the other
 * level-screen components. RegisterLevelScreensLayoutTypes is the entry point and runs the two
 * groups once; each registered function later adds its component to an object, reads numbers at
 * once and passes references to the build. A reference pairs a JSON key with the member it fills:
 * the key belongs to the layouts, the member to the class, so a member can be renamed without
 * touching the layouts but a key cannot.
 */
#include "game/ui/LevelScreensLayoutTypes.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/ui/ChangerFailScreen.h"
#include "game/ui/ChangerMissionIcon.h"
#include "game/ui/CustomFinalButtonsController.h"
#include "game/ui/DailyBonusCountyDaySettings.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/NextLevelEvent.h"
#include "game/ui/NoThanksButton.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace game::ui {
namespace {
using engine::Json;
using engine::SceneObject;
using packages::screens::LayoutBuild;
using packages::screens::LayoutRegistry;
namespace layout = packages::screens::layout;

void RegisterFinalScreen() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("FinalScreenCustom", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<FinalScreenCustom>();
        // A time below MinChestBoxTime, whether given or default, is raised to it.
        screen._ChestBoxTime = std::max(FinalScreenCustom::MinChestBoxTime, layout::Number(f, "chestBoxTime", screen._ChestBoxTime));
        using S = FinalScreenCustom;
        // The keys differ from the members in the leading underscore and sometimes in the capital:
        // _RewardedClickedPreset is filled from rewardedClickedPreset.
        layout::Refer(object, f, "mainPresetRewardLoaded", screen, &S::_mainPresetRewardLoaded, build);
        layout::Refer(object, f, "mainPresetRewardNotLoaded", screen, &S::_mainPresetRewardNotLoaded, build);
        layout::Refer(object, f, "rewardedClickedPreset", screen, &S::_RewardedClickedPreset, build);
        layout::Refer(object, f, "nextLevelClickedPreset", screen, &S::_NextLevelClickedPreset, build);
        layout::Refer(object, f, "chestBoxPreset", screen, &S::_ChestBoxPreset, build);
        layout::Refer(object, f, "diamondMainText", screen, &S::_diamondMainText, build);
    });
    layout::AddPlainComponent<NextLevelEvent>("NextLevelEvent");
}

void RegisterCompanions() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("CustomFinalButtonsController", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& controller = object.AddComponent<CustomFinalButtonsController>();
        // A negative delay becomes 0: -1 in the layout gives 0, while 1.5 stays 1.5.
        controller.delayButtonsShow = std::max(0.0f, layout::Number(f, "delayButtonsShow", controller.delayButtonsShow));
        using C = CustomFinalButtonsController;
        layout::Refer(object, f, "defaultButtonRestart", controller, &C::defaultButtonRestart, build);
        layout::Refer(object, f, "rewardButtonRestart", controller, &C::rewardButtonRestart, build);
    });
    // These three take no fields from the layout.
    layout::AddPlainComponent<ChangerFailScreen>("ChangerFailScreen");
    layout::AddPlainComponent<ChangerMissionIcon>("ChangerMissionIcon");
    layout::AddPlainComponent<DailyBonusCountyDaySettings>("DailyBonusCountyDaySettings");
    registry.AddComponent("NoThanksButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& marker = object.AddComponent<NoThanksButton>();
        layout::Refer(object, f, "screenStateReader", marker, &NoThanksButton::screenStateReader, build);
    });
}
}  // namespace

void RegisterLevelScreensLayoutTypes() {
    // Shared by all calls in the process, so a second call registers nothing. It is a plain bool
    // set before the work starts, so calls must not overlap on different threads.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterFinalScreen();
    RegisterCompanions();
}

}  // namespace game::ui
