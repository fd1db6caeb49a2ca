/*
 * Makes the fail, game, pause and final screens usable from layout files by adding their builders
 * and callable methods to the shared LayoutRegistry. Nothing is built at registration:
 * ScreenLayout later looks a builder up by the component's "type" and runs it on the object under
 * construction, while bindings look methods up as "Type.Method". A builder adds its component
 * first and then fills its fields from the JSON. Links to other objects and event bindings go
 * through the LayoutBuild handed in.
 */
#include "packages/screens/layout/LevelFlowLayoutTypes.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "packages/screens/FailScreen.h"
#include "packages/screens/FinalScreen.h"
#include "packages/screens/GameScreen.h"
#include "packages/screens/PauseMode.h"
#include "packages/screens/TimeScalePause.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/final/ChoosingFinalScreenMono.h"
#include "packages/screens/final/LevelNumber.h"
#include "packages/screens/final/PercentResultShowing.h"
#include "packages/screens/final/ShowingCurrentMissionIcon.h"
#include "packages/screens/final/StarProgress.h"
#include "packages/screens/final/StarsPositionOnCircle.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace packages::screens {
namespace {
using engine::Json;
using engine::SceneObject;
using layout::BindEvent;
using layout::Refer;

void RegisterFailScreen(LayoutRegistry& registry) {
    registry.AddComponent("FailScreen", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<FailScreen>();
        // The screen's own initial value is the fallback, so a layout without "waitingTime" leaves
        // it as FailScreen set it.
        screen._waitingTime = layout::Number(f, "waitingTime", screen._waitingTime);
        Refer(object, f, "timerImage", screen, &FailScreen::_timerImage, build);
        Refer(object, f, "mainPreset", screen, &FailScreen::MainPreset, build);
        Refer(object, f, "timeOutPreset", screen, &FailScreen::TimeOutPreset, build);
        BindEvent(object, f, "continueEvent", screen.ContinueEvent, build);
    });
    // A binding finds its target by object name alone, so that object may have no FailScreen; the
    // call then does nothing.
    registry.AddMethod("FailScreen.NoThanks", [](SceneObject& target, const std::string&) {
        if (auto* screen = target.GetComponent<FailScreen>()) screen->NoThanks();
    });
}

void RegisterGameAndPause(LayoutRegistry& registry) {
    layout::AddPlainComponent<GameScreen>("GameScreen");
    registry.AddComponent("PauseMode", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& mode = object.AddComponent<PauseMode>();
        BindEvent(object, f, "pauseOn", mode.PauseOn, build);
        BindEvent(object, f, "pauseOff", mode.PauseOff, build);
    });
    layout::AddPlainComponent<TimeScalePause>("TimeScalePause");
    // A binding's "method" has to spell this whole name; with no entry under it the binding is
    // reported and dropped.
    layout::AddComponentMethod("TimeScalePause.Freeze", &TimeScalePause::Freeze);
    layout::AddComponentMethod("TimeScalePause.Unfreeze", &TimeScalePause::Unfreeze);
}

void RegisterFinalScreens(LayoutRegistry& registry) {
    registry.AddComponent("FinalScreen", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<FinalScreen>();
        // Layout values below the floor are raised to it: a particleDiamondMultiplier of -2
        // becomes 0 and a rewardMultiplier of 0 becomes 1, so neither can turn negative through
        // layout data.
        screen._particleDiamondMultiplier = std::max(0.0f, layout::Number(f, "particleDiamondMultiplier", screen._particleDiamondMultiplier));
        screen._rewardMultiplier = std::max(1, layout::Integer(f, "rewardMultiplier", screen._rewardMultiplier));
        screen._ChestBoxTime = std::max(0.0f, layout::Number(f, "chestBoxTime", screen._ChestBoxTime));
        Refer(object, f, "diamondMainText", screen, &FinalScreen::_diamondMainText, build);
        Refer(object, f, "mainPreset", screen, &FinalScreen::_mainPreset, build);
        Refer(object, f, "rewardedClickedPreset", screen, &FinalScreen::_RewardedClickedPreset, build);
        Refer(object, f, "nextLevelClickedPreset", screen, &FinalScreen::_NextLevelClickedPreset, build);
        Refer(object, f, "chestBoxPreset", screen, &FinalScreen::_ChestBoxPreset, build);
        BindEvent(object, f, "rewardedShown", screen._rewardedShown, build);
    });
    registry.AddComponent("ChoosingFinalScreenMono", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& chooser = object.AddComponent<ChoosingFinalScreenMono>();
        // A missing flag is set to false here, whatever value the component started with.
        chooser._isShowMissionComplete = layout::Flag(f, "isShowMissionComplete", false);
        Refer(object, f, "finalScreenStandard", chooser, &ChoosingFinalScreenMono::finalScreenStandard, build);
        Refer(object, f, "finalScreenMissionComplete", chooser, &ChoosingFinalScreenMono::finalScreenMissionComplete, build);
    });
    registry.AddComponent("PercentResultShowing", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& bar = object.AddComponent<PercentResultShowing>();
        bar.percentMin = layout::Integer(f, "percentMin", bar.percentMin);
        bar.percentMax = layout::Integer(f, "percentMax", bar.percentMax);
    });
    layout::AddPlainComponent<StarProgress>("StarProgress");
    registry.AddComponent("StarsPositionOnCircle", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& circle = object.AddComponent<StarsPositionOnCircle>();
        // The radius is read before the call below so that the placement sees the layout's value.
        // The object's children exist by now, because BuildObject runs component builders after
        // building them.
        circle.radius = layout::Number(f, "radius", circle.radius);
        // Placed when the layout is built, as an author would place them.
        circle.SetStartPositionOnCircle();
    });
    layout::AddPlainComponent<ShowingCurrentMissionIcon>("ShowingCurrentMissionIcon");
    layout::AddPlainComponent<LevelNumber>("LevelNumber");
}
}  // namespace

// Has to run before a layout naming these types is built or checked. Until then BuildObject
// reports them as unknown components and skips them, and Check lists them as problems.
void RegisterLevelFlowLayoutTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    RegisterFailScreen(registry);
    RegisterGameAndPause(registry);
    RegisterFinalScreens(registry);
}

}  // namespace packages::screens
