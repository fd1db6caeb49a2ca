/*
 * Fills the shared layout registry with what layout data may name: component builders, callable
 * methods, a tag, two animators and an animated float. RegisterScreensLayoutTypes is the way in;
 * it runs its work once per process, first the two local groups and then the groups that other
 * modules register for themselves. A builder adds its component to the object, then copies the
 * JSON fields into it, mostly falling back to the component's own defaults. Links to other objects
 * go to the build as callbacks, and registered methods look up their component on the target each
 * time they are called.
 */
#include "packages/screens/layout/LayoutClips.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/animation/AnimationProperties.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/screens/DarkBackground.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/PauseScreen.h"
#include "packages/screens/ProgressBar.h"
#include "packages/screens/ScreenSafeArea.h"
#include "packages/screens/Toggle.h"
#include "packages/screens/UIBaseClass.h"
#include "packages/screens/UIScreensLayer.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/LevelFlowLayoutTypes.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/native-shop/NativeShopLayoutTypes.h"
#include "packages/screens/shop/ShopLayoutTypes.h"
#include "packages/screens/presets/ScreenStatePreset.h"
#include "packages/screens/presets/ScreenStateReader.h"
#include "packages/screens/rewards/RewardsLayoutTypes.h"
#include "packages/screens/rewards/BonusLayoutTypes.h"
#include "packages/screens/settings/RateUsScreen.h"
#include "packages/screens/settings/RateUsTimeTable.h"
#include "packages/screens/settings/SettingsScreen.h"
#include "packages/screens/currency/CrystalSoundController.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DiamondNumber.h"
#include "packages/screens/start/ConsentScreens.h"
#include "packages/screens/start/FakeLoading.h"
#include "packages/screens/start/StartScreen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace packages::screens {
namespace {
using engine::Json;
using engine::SceneObject;
using layout::Clip;

using layout::Field;

// For components with nothing to configure: the JSON is ignored, so fields written for such a type
// have no effect here. A type that gains a setting needs its own builder instead.
template <typename T>
void AddPlain(const char* type) {
    LayoutRegistry::Instance().AddComponent(type, [](SceneObject& object, const Json&, LayoutBuild&) { object.AddComponent<T>(); });
}

// A method of the component T on the target object.
template <typename T>
void AddMethod(const std::string& name, void (T::*method)()) {
    // Both the method pointer and the name are captured by copy, because the registry keeps the
    // lambda after this function has returned. The component is looked up at call time, so the
    // target may gain or lose it between calls; when it is absent the call only logs an error.
    LayoutRegistry::Instance().AddMethod(name, [method, name](SceneObject& target, const std::string&) {
        if (T* component = target.GetComponent<T>()) {
            (component->*method)();
        } else {
            engine::Log::Error("Layout binding " + name + ": " + target.Name() + " has no such component");
        }
    });
}

// Pop-up elements: a short grow on showing, a shrink and fade on "Hide".
std::shared_ptr<const engine::AnimatorController> PopAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(UIBaseClass::HideAnimatorTrigger);
    // The scale overshoots before settling: 0.86 at time 0, 1.04 at 0.12, exactly 1 at 0.2. The
    // alpha reaches 1 at 0.12 already, so the settling part is seen at full opacity.
    engine::AnimationClip show("Show");
    show.Scale("", {{0, {0.86f, 0.86f, 1}}, {0.12f, {1.04f, 1.04f, 1}}, {0.2f, {1, 1, 1}}});
    show.Float("", "groupAlpha", {{0, 0}, {0.12f, 1}});
    // Equal keys at both ends hold scale and alpha at 1. These are the values on which Show ends
    // and Hide begins, so neither change of state makes a jump; alter them together.
    engine::AnimationClip idle("Idle", true);
    idle.Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    idle.Float("", "groupAlpha", {{0, 1}, {1, 1}});
    engine::AnimationClip hide("Hide");
    hide.Scale("", {{0, {1, 1, 1}}, {0.18f, {0.82f, 0.82f, 1}}});
    hide.Float("", "groupAlpha", {{0, 1}, {0.18f, 0}});
    // The clips are moved into the controller, so every curve has to be added before this point.
    controller->AddState("Show", Clip(std::move(show)));
    controller->AddState("Idle", Clip(std::move(idle)));
    controller->AddState("Hide", Clip(std::move(hide)));
    // Show passes to Idle by itself when its clip ends, while Hide needs its trigger. No
    // transition leads from Hide to another state, so the element rests at scale 0.82 and alpha 0
    // after hiding.
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Show", "Idle"));
    controller->AddTransition(engine::AnimatorTransition::When("", "Hide", {engine::AnimatorCondition::If(UIBaseClass::HideAnimatorTrigger)}));
    return controller;
}

// Counting texts: a quick swell at each step.
std::shared_ptr<const engine::AnimatorController> TwitchAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(DynamicChangeableNumber::ChangeAnimatorTrigger);
    controller->AddTrigger(UIBaseClass::HideAnimatorTrigger);
    engine::AnimationClip idle("Idle", true);
    idle.Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    engine::AnimationClip twitch("Twitch");
    // The swell peaks at 1.12 at time 0.05 and is back to 1 at 0.12, the scale Idle holds, so
    // returning to Idle is not visible.
    twitch.Scale("", {{0, {1, 1, 1}}, {0.05f, {1.12f, 1.12f, 1}}, {0.12f, {1, 1, 1}}});
    controller->AddState("Idle", Clip(std::move(idle)));
    controller->AddState("Twitch", Clip(std::move(twitch)));
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Twitch", "Idle"));
    auto again = engine::AnimatorTransition::When("", "Twitch", {engine::AnimatorCondition::If(DynamicChangeableNumber::ChangeAnimatorTrigger)});
    // Lets a new change restart a swell still running. With a second change at time 0.06, halfway
    // through the 0.12 clip, the text swells again from scale 1; without this flag quick counting
    // would lose steps. It must be set before the transition is moved into the controller.
    again.canTransitionToSelf = true;
    controller->AddTransition(std::move(again));
    return controller;
}

void RegisterFramework() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("LunaVexScreensManager", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& manager = object.AddComponent<LunaVexScreensManager>();
        // Only this name falls back to the value the manager already has; the two below are read
        // without a fallback of their own.
        manager._adsManagerObjectName = layout::Text(f, "adsManagerObject", manager._adsManagerObjectName);
        manager._baseWrapperObjectName = layout::Text(f, "baseWrapperObject");
        manager._levelLoaderObjectName = layout::Text(f, "levelLoaderObject");
    });
    registry.AddComponent("Toggle", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& toggle = object.AddComponent<Toggle>();
        toggle.TurnOnColor = layout::Colour(Field(f, "onColor"), toggle.TurnOnColor);
        toggle.TurnOffColor = layout::Colour(Field(f, "offColor"), toggle.TurnOffColor);
        // The callbacks below hold a Ref and not the local C++ reference, and test it before
        // writing, so a toggle destroyed before its links are resolved is left alone. A target
        // that was not found leaves the member as it was.
        const engine::Ref<Toggle> ref(&toggle);
        build.Reference(object, layout::Text(f, "handle", "Handle"), [ref](SceneObject* target) {
            if (ref && target) ref->_handle = target->GetComponent<engine::ui::RectTransform>();
        });
        build.Reference(object, layout::Text(f, "panel", "."), [ref](SceneObject* target) {
            if (ref && target) ref->_togglePanel = target->GetComponent<engine::ui::Image>();
        });
    });
    registry.AddComponent("ProgressBar", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // The fallback of 300 is set here and replaces whatever width the component starts with.
        object.AddComponent<ProgressBar>()._maxWidth = layout::Number(f, "maxWidth", 300);
    });
    registry.AddComponent("DarkBackground", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& dimmer = object.AddComponent<DarkBackground>();
        // Both numbers are read into locals and checked before they are stored, so a refused value
        // leaves the component's default in place and is reported to the build. The limits
        // themselves are refused: a maxAlpha of 0.5 passes, while 0 and 1 do not.
        const float maxAlpha = layout::Number(f, "maxAlpha", dimmer._maxAlpha);
        const float speed = layout::Number(f, "dimmingSpeed", dimmer._dimmingSpeed);
        if (maxAlpha >= 1 || maxAlpha <= 0) build.Problem(object, "DarkBackground maxAlpha must lie between 0 and 1");
        else dimmer._maxAlpha = maxAlpha;
        if (speed <= 0) build.Problem(object, "DarkBackground dimmingSpeed must be above 0");
        else dimmer._dimmingSpeed = speed;
        dimmer._color = layout::Colour(Field(f, "color"), dimmer._color);
    });
    registry.AddComponent("ScreenSafeArea", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& area = object.AddComponent<ScreenSafeArea>();
        // Both edges are respected unless the layout turns one off.
        area._SafeTop = layout::Flag(f, "top", true);
        area._SafeButtom = layout::Flag(f, "bottom", true);
    });
    registry.AddComponent("UIScreensLayer", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& layer = object.AddComponent<UIScreensLayer>();
        layer.LayerName = layout::Text(f, "layerName", layer.LayerName);
    });
    registry.AddComponent("ScreenStateReader", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& reader = object.AddComponent<ScreenStateReader>();
        reader._adsDependent = layout::Flag(f, "adsDependent", false);
        reader._mainPreset = layout::Flag(f, "mainPreset", false);
        // Looked up by name while this builder runs, not through a build reference, so the object
        // must already exist by then. Without a name the reader's member is not touched.
        if (const std::string ads = layout::Text(f, "adsObject"); !ads.empty()) reader._adsObject = engine::Find(ads, true);
    });
    registry.AddComponent("ScreenStatePreset", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& preset = object.AddComponent<ScreenStatePreset>();
        preset.AdsExist = layout::Flag(f, "adsExist", false);
        preset.MovementMaxSpeed = layout::Number(f, "movementMaxSpeed", preset.MovementMaxSpeed);
        preset.MovementMinSpeed = layout::Number(f, "movementMinSpeed", preset.MovementMinSpeed);
        preset.MovementDeltaSpeed = layout::Number(f, "movementDeltaSpeed", preset.MovementDeltaSpeed);
        // In this list and those below, an entry of the wrong type becomes false, 0 or a zero
        // vector and is not dropped, so later entries keep their index. For example [true, "x",
        // true] gives true, false, true.
        for (const Json& flag : Field(f, "isActive")) preset.IsActive.push_back(flag.is_boolean() && flag.get<bool>());
        for (const Json& flag : Field(f, "editStartPosition")) preset.EditStartPosition.push_back(flag.is_boolean() && flag.get<bool>());
        for (const Json& at : Field(f, "newStartPosition")) preset.NewStartPosition.push_back(layout::Vector(at, {0, 0}));
        for (const Json& t : Field(f, "startTime")) preset.StartTime.push_back(t.is_number() ? t.get<float>() : 0);
        for (const Json& flag : Field(f, "moveAfterStart")) preset.MoveAfterStart.push_back(flag.is_boolean() && flag.get<bool>());
        for (const Json& path : Field(f, "movement")) {
            MovementList list;
            // Times and positions are read as separate lists, and their lengths are not compared
            // here. The preset's own check runs after all the lists are filled.
            for (const Json& t : Field(path, "time")) list.Time.push_back(t.is_number() ? t.get<float>() : 0);
            for (const Json& at : Field(path, "pos")) list.Pos.push_back(layout::Vector(at, {0, 0}));
            preset.Movement.push_back(std::move(list));
        }
        const Json& elements = Field(f, "elements");
        // Sized before any reference is requested, because each callback writes to its own index.
        // An element that is not found leaves its slot empty without shifting the others.
        preset.UiElements.resize(elements.size());
        const engine::Ref<ScreenStatePreset> ref(&preset);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // An entry that is not a string asks for an empty path but still uses up its index,
            // which keeps the slots lined up with the data.
            build.Reference(object, elements[i].is_string() ? elements[i].get<std::string>() : "", [ref, i](SceneObject* target) {
                if (ref && target) ref->UiElements[i] = target->GetComponent<engine::ui::RectTransform>();
            });
        }
        // A preset the reader could not apply is refused here, where the data is.
        if (const std::string problem = preset.Problem(); !problem.empty()) {
            build.Problem(object, "ScreenStatePreset: " + problem);
            // Comes last, since the preset must not be used after it. Element callbacks already
            // requested hold a Ref to the preset and test it first, so they write nothing once it
            // is gone.
            engine::DestroyImmediate(preset);
        }
    });
    AddPlain<UIBaseClass>("UIBaseClass");
    AddPlain<PauseScreen>("PauseScreen");
    registry.AddComponent("DynamicChangeableNumber", [](SceneObject& object, const Json& f, LayoutBuild&) {
        object.AddComponent<DynamicChangeableNumber>().showsStoredCurrency = layout::Flag(f, "showsStoredCurrency", false);
    });
    registry.AddComponent("RateUsTimeTable", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& table = object.AddComponent<RateUsTimeTable>();
        table._targetLevel = layout::Integer(f, "targetLevel", table._targetLevel);
        table._periodicity = layout::Integer(f, "periodicity", table._periodicity);
    });
    registry.AddComponent("RateUsScreen", [](SceneObject& object, const Json& f, LayoutBuild&) {
        object.AddComponent<RateUsScreen>()._appstoreID = layout::Text(f, "appstoreID");
    });

    using M = LunaVexScreensManager;
    // Each row pairs a binding name with a manager method that takes no argument and returns
    // nothing. A new method of that shape needs only a row here; those taking a number go through
    // withNumber below.
    const std::pair<const char*, void (M::*)()> operations[] = {
        {"ShowStartScreen", &M::ShowStartScreen},       {"HideStartScreen", &M::HideStartScreen},
        {"ShowShopScreen", &M::ShowShopScreen},         {"HideShopScreen", &M::HideShopScreen},
        {"ShowChestRoom", &M::ShowChestRoom},           {"HideChestRoom", &M::HideChestRoom},
        {"AddChestRoomKey", &M::AddChestRoomKey},       {"ShowChestBox", &M::ShowChestBox},
        {"HideChestBox", &M::HideChestBox},             {"ShowSettingsScreen", &M::ShowSettingsScreen},
        {"HideSettingsScreen", &M::HideSettingsScreen}, {"ShowPauseScreen", &M::ShowPauseScreen},
        {"ShowRestartScreen", &M::ShowRestartScreen},   {"HidePauseScreen", &M::HidePauseScreen},
        {"ShowGDPRScreen", &M::ShowGDPRScreen},         {"HideGDPRScreen", &M::HideGDPRScreen},
        {"ShowRateUsScreen", &M::ShowRateUsScreen},     {"HideRateUsScreen", &M::HideRateUsScreen},
        {"ShowGameScreen", &M::ShowGameScreen},         {"HideGameScreen", &M::HideGameScreen},
        {"ShowFailScreen", &M::ShowFailScreen},         {"HideFailScreen", &M::HideFailScreen},
        {"ShowFinalScreen", &M::ShowFinalScreen},       {"OpenFinalScreen", &M::OpenFinalScreen},
        {"HideFinalScreen", &M::HideFinalScreen},       {"ShowDailyMissionsScreen", &M::ShowDailyMissionsScreen},
        {"HideDailyMissionsScreen", &M::HideDailyMissionsScreen}, {"ShowNativeShopScreen", &M::ShowNativeShopScreen},
        {"HideNativeShopScreen", &M::HideNativeShopScreen},       {"HideVipLevelScreen", &M::HideVipLevelScreen},
    };
    for (const auto& [name, method] : operations) AddMethod<M>(std::string("LunaVexScreensManager.") + name, method);
    // Turns the binding's text argument into a double and leaves the final type to the apply
    // function; an empty argument counts as 0. Unlike AddMethod, a target without the manager is
    // passed over with no log entry. The registry reference is used only during registration,
    // while apply is copied into the stored lambda.
    auto withNumber = [&registry](const char* name, auto apply) {
        registry.AddMethod(std::string("LunaVexScreensManager.") + name, [apply](SceneObject& target, const std::string& argument) {
            if (auto* manager = target.GetComponent<M>()) apply(*manager, argument.empty() ? 0.0 : std::stod(argument));
        });
    };
    // The cast to int drops the fraction, so an argument of "2.7" gives level 2. The progress
    // value further down is cast to float and keeps it.
    withNumber("ShowVipLevelScreen", [](M& m, double v) { m.ShowVipLevelScreen(static_cast<int>(v)); });
    withNumber("SetProgressBarCount", [](M& m, double v) { m.SetProgressBarCount(static_cast<int>(v)); });
    withNumber("UpdateProggresBarValue", [](M& m, double v) { m.UpdateProggresBarValue(static_cast<float>(v)); });
    withNumber("SetStarsToFinalScreen", [](M& m, double v) { m.SetStarsToFinalScreen(static_cast<int>(v)); });
    AddMethod<DarkBackground>("DarkBackground.Disappear", &DarkBackground::Disappear);
    AddMethod<UIBaseClass>("UIBaseClass.Hide", &UIBaseClass::Hide);
    registry.AddMethod("SceneObject.Activate", [](SceneObject& target, const std::string&) { target.SetActive(true); });
    registry.AddMethod("SceneObject.Deactivate", [](SceneObject& target, const std::string&) { target.SetActive(false); });
    // A canvas group hidden this way takes no touches and blocks none.
    registry.AddMethod("CanvasGroup.Hide", [](SceneObject& target, const std::string&) {
        // The object itself stays active, unlike with SceneObject.Deactivate, so its components go
        // on running. A target without a canvas group is left unchanged.
        if (auto* group = target.GetComponent<engine::ui::CanvasGroup>()) {
            group->alpha = 0;
            group->blocksRaycasts = false;
            group->interactable = false;
        }
    });
    registry.AddTag(DynamicChangeableNumber::GlobalTag);
    // The functions are passed uncalled, so the registry obtains the controllers by calling them
    // itself.
    registry.AddAnimator("Pop", PopAnimator);
    registry.AddAnimator("Twitch", TwitchAnimator);
    // The name must match the one used by the curves in PopAnimator, which reach the canvas group
    // through this setter. On an object without a group the value is ignored, and the pop then
    // shows as scaling alone.
    engine::AnimationProperties::RegisterFloat("groupAlpha", [](SceneObject& object, float value) {
        if (auto* group = object.GetComponent<engine::ui::CanvasGroup>()) group->alpha = value;
    });
}

using layout::Refer;

void RegisterStartAndSettings() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    AddPlain<StartScreen>("StartScreen");
    AddPlain<StartLoadingScreen>("StartLoadingScreen");
    AddPlain<GdprButton>("GdprButton");
    AddPlain<SettingsScreen>("SettingsScreen");
    AddPlain<DiamondNumber>("DiamondNumber");
    registry.AddComponent("FirstLaunchGDPR", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& chooser = object.AddComponent<FirstLaunchGDPR>();
        Refer(object, f, "gdprScreen", chooser, &FirstLaunchGDPR::_GDPRScreen, build);
        Refer(object, f, "loadingPreset", chooser, &FirstLaunchGDPR::_loadingPreset, build);
    });
    registry.AddComponent("GDPRScreen", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<GDPRScreen>();
        screen._onlyFirstLounch = layout::Flag(f, "onlyFirstLaunch", false);
        // A listener is added only when the build returns a usable action, so a layout without
        // this event leaves the button's event empty.
        if (auto action = build.Action(object, Field(f, "playButtonEvent")); action) screen._playButtonEvent.AddListener(action);
    });
    registry.AddComponent("RichTextLinkHandler", [](SceneObject& object, const Json& f, LayoutBuild&) {
        object.AddComponent<RichTextLinkHandler>().privacyUrl = layout::Text(f, "privacyUrl");
    });
    registry.AddComponent("FakeLoading", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& loading = object.AddComponent<FakeLoading>();
        // Negative times are raised to 0: a loadingTime of -2 becomes 0. A missing field keeps the
        // component's own time, which passes through the same limit.
        loading._loadingTime = std::max(0.0f, layout::Number(f, "loadingTime", loading._loadingTime));
        loading._randomizeTime = layout::Flag(f, "randomizeTime", false);
        Refer(object, f, "progressBar", loading, &FakeLoading::_progressBar, build);
        Refer(object, f, "progressText", loading, &FakeLoading::_progressText, build);
        if (auto action = build.Action(object, Field(f, "startAsyncLoadEvent")); action) loading.startAsyncLoadEvent.AddListener(action);
        if (auto action = build.Action(object, Field(f, "loadEvent")); action) loading.loadEvent.AddListener(action);
    });
    registry.AddComponent("DiamondFlightManager", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& flights = object.AddComponent<DiamondFlightManager>();
        flights._randomRadius = layout::Vector(Field(f, "randomRadius"), flights._randomRadius);
        flights.onTopOfAll = layout::Flag(f, "onTopOfAll", true);
        Refer(object, f, "diamondPrefab", flights, &DiamondFlightManager::_diamondPrefab, build);
    });
    registry.AddComponent("FlyingDiamond", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // The fallback pair is given here, so the component's own start size is replaced even when
        // the layout says nothing.
        object.AddComponent<FlyingDiamond>()._StartSize = layout::Vector(Field(f, "startSize"), {0.8f, 1.2f});
    });
    registry.AddComponent("CrystalSoundController", [](SceneObject& object, const Json&, LayoutBuild&) {
        auto& sounds = object.AddComponent<CrystalSoundController>();
        // Both clips come from the class's own static functions, so the layout cannot choose other
        // sounds; its fields are ignored.
        sounds.crumbled = CrystalSoundController::CrumbledClip();
        sounds.fly = CrystalSoundController::FlyClip();
    });
}

}  // namespace

void RegisterScreensLayoutTypes() {
    // The flag lasts as long as the process, as does the registry singleton it guards, so later
    // calls return without registering anything twice.
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made from inside one of the functions below would
    // return at once and not recurse.
    registered = true;
    RegisterFramework();
    RegisterStartAndSettings();
    RegisterLevelFlowLayoutTypes();
    rewards::RegisterChestRoomLayoutTypes();
    rewards::RegisterBonusLayoutTypes();
    nativeshop::RegisterNativeShopLayoutTypes();
    RegisterShopLayoutTypes();
}

}  // namespace packages::screens
