/*
 * Fills the layout registry with one factory per component name used by the daily-missions screen.
 * A factory adds its component to the scene object it is given, then fills the component's members
 * from the layout's JSON fields. References to other objects go through Refer or ReferList
 * together with the build, while plain values are read straight into the member. Components
 * without authored fields ignore both the JSON and the build.
 */
#include "packages/screens/missions/MissionsLayoutTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/missions/DailyL10n.h"
#include "packages/screens/missions/DailyMissionButton.h"
#include "packages/screens/missions/DailyMissionScreen.h"
#include "packages/screens/missions/MissionPanel.h"
#include "packages/screens/missions/MissionPanelProgress.h"
#include "packages/screens/missions/MissionPrizeModels.h"
#include "packages/screens/missions/ProgressPanels.h"
#include "packages/screens/missions/TimerDisplay.h"

namespace packages::screens::missions {

void RegisterMissionsLayoutTypes() {
    using engine::Json;
    using engine::SceneObject;
    using layout::Refer;
    // The prize models are registered in the same call, so a caller needs no second step for them.
    RegisterMissionPrizeModels();
    LayoutRegistry& registry = LayoutRegistry::Instance();
    // The first argument is the name layouts use for the component, and it need not match the C++
    // type's name elsewhere; changing the string breaks the layouts that use it, while renaming
    // the class does not.
    registry.AddComponent("DailyMissionScreenMono", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<DailyMissionScreenMono>();
        // The quoted field name belongs to the layout and the member pointer to the class, so the
        // two may differ, as with "localizationObj" and _localizationObj.
        Refer(object, f, "missionPanel", screen, &DailyMissionScreenMono::missionPanel, build);
        Refer(object, f, "resetMissionsButton", screen, &DailyMissionScreenMono::resetMissionsButton, build);
        Refer(object, f, "localizationObj", screen, &DailyMissionScreenMono::_localizationObj, build);
    });
    registry.AddComponent("MissionPanel", [](SceneObject& object, const Json&, LayoutBuild&) { object.AddComponent<MissionPanel>(); });
    registry.AddComponent("MissionPanelPrize", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<MissionPanelPrize>();
    });
    registry.AddComponent("MissionPanelProgress", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& progress = object.AddComponent<MissionPanelProgress>();
        Refer(object, f, "prizePanel", progress, &MissionPanelProgress::prizePanel, build);
    });
    registry.AddComponent("DotProgressPanel", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<DotProgressPanel>();
    });
    registry.AddComponent("DotProgressChanger", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& dot = object.AddComponent<DotProgressChanger>();
        // The component's own initial colour is handed in as the second argument, so the default
        // stays defined in the class and not here.
        dot._completeColor = layout::Colour(layout::Field(f, "completeColor"), dot._completeColor);
    });
    registry.AddComponent("TextProgressPanel", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& panel = object.AddComponent<TextProgressPanel>();
        Refer(object, f, "text", panel, &TextProgressPanel::_text, build);
    });
    registry.AddComponent("DotOrTextProgressPanel", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<DotOrTextProgressPanel>();
    });
    registry.AddComponent("DailyL10n", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& l10n = object.AddComponent<DailyL10n>();
        // The field names a list, so it takes ReferList instead of Refer, with the whole _text
        // member as its target.
        layout::ReferList(object, f, "texts", l10n, &DailyL10n::_text, build);
    });
    registry.AddComponent("TimerDisplay", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& display = object.AddComponent<TimerDisplay>();
        // The layout's "text" field lands in _timerDisplay.
        Refer(object, f, "text", display, &TimerDisplay::_timerDisplay, build);
    });
    registry.AddComponent("DailyMissionButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& button = object.AddComponent<DailyMissionButton>();
        // Follows the same pattern as the dot's colour: the member's current value is passed along
        // and the result is written back over it. The field name must keep its spelling to match
        // the layouts.
        button._levelWhichWhowButton = layout::Integer(f, "levelWhichWhowButton", button._levelWhichWhowButton);
        Refer(object, f, "notification", button, &DailyMissionButton::_notification, build);
    });
}

}  // namespace packages::screens::missions
