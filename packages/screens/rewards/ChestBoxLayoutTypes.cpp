/*
 * Teaches the layout loader to build the chest-box objects from JSON. Each registered lambda adds
 * its component to the object, fills the fields from JSON with a default where one is given, and
 * links other objects through Refer. Two values, the full bar height and the diamond range, are
 * checked and reported as problems but stay as they were read. The chest's animation is built in
 * code: its clips address children by name and raise named events at chosen times. One template
 * registers both screens, because the daily-bonus variant adds no fields of its own.
 */
#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimationProperties.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/screens/layout/LayoutClips.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/rewards/BonusLayoutTypes.h"
#include "packages/screens/rewards/ChestBoxProgress.h"
#include "packages/screens/rewards/ChestBoxScreen.h"
#include "packages/screens/rewards/ChestBoxSoundController.h"
#include "packages/screens/rewards/ChestSounds.h"

namespace packages::screens::rewards {
namespace {
using engine::Json;
using engine::SceneObject;
using layout::Clip;
using layout::Field;
using layout::Refer;

// The chest: it drops in and lands, breathes while closed, shakes and throws its lid open on "Open"
// with a flash behind it, then glows. Children: "Glow", "Body", "Lid", "Lock".
std::shared_ptr<const engine::AnimatorController> ChestAnimator() {
    // The states run Fall, Idle, Open, Opened. Fall and Open pass on when their time is up, while
    // Idle and Opened loop; Idle does not lead to Open by time, so a closed chest waits for the
    // trigger.
    auto controller = std::make_shared<engine::AnimatorController>();
    // OpenChestBox sets the trigger by this same constant, so the controller and the screen cannot
    // disagree on its name.
    controller->AddTrigger(ChestBoxScreen::OpenTrigger);
    engine::AnimationClip fall("Fall");
    // The chest starts 900 above its place and lands at 0.3 s; the second zero key holds it down
    // until 0.5 s while the scale clip squashes and recovers.
    fall.Float("", "anchoredY", {{0, 900}, {0.3f, 0}, {0.5f, 0}});
    fall.Scale("", {{0, {1, 1, 1}}, {0.3f, {1, 1, 1}}, {0.38f, {1.12f, 0.86f, 1}}, {0.5f, {1, 1, 1}}});
    fall.Active("Glow", {{0, false}});
    // Tied to the landing key at 0.3 s: if the fall is retimed, this event has to move with it.
    fall.Event(0.3f, "PlayChestFall");
    engine::AnimationClip idle("Idle", true);
    idle.Scale("", {{0, {1, 1, 1}}, {0.8f, {1.03f, 1.03f, 1}}, {1.6f, {1, 1, 1}}});
    // 150 is the closed lid's resting height. It hops to 164 at 1.3 s and is back at 150 by 1.45
    // s, so the loop ends where it began.
    idle.Float("Lid", "anchoredY", {{0, 150}, {1.2f, 150}, {1.3f, 164}, {1.45f, 150}, {1.6f, 150}});
    engine::AnimationClip open("Open");
    open.Scale("", {{0, {1, 1, 1}}, {0.12f, {0.9f, 1.1f, 1}}, {0.24f, {1.1f, 0.9f, 1}}, {0.36f, {0.94f, 1.06f, 1}}, {0.5f, {1, 1, 1}}});
    // The lid stays at 150 during the shake and leaves at 0.36 s. The glow and the opening sound
    // use the same time, so the four tracks must be retimed together.
    open.Float("Lid", "anchoredY", {{0, 150}, {0.36f, 150}, {0.5f, 330}, {0.7f, 300}});
    open.Scale("Lid", {{0, {1, 1, 1}}, {0.36f, {1, 1, 1}}, {0.5f, {1.08f, 0.55f, 1}}, {0.7f, {1.04f, 0.7f, 1}}});
    open.Active("Glow", {{0, false}, {0.36f, true}});
    open.Scale("Glow", {{0, {0.2f, 0.2f, 1}}, {0.36f, {0.2f, 0.2f, 1}}, {0.55f, {1.35f, 1.35f, 1}}, {0.8f, {1, 1, 1}}});
    open.Event(0.36f, "PlayChestOpen");
    open.Event(0.5f, "PlayFlash");
    engine::AnimationClip opened("Opened", true);
    // Repeats the last lid keys of Open, height 300 and scale 1.04 by 0.7, so the change of state
    // shows no jump. A new end pose in Open needs the same values here.
    opened.Float("Lid", "anchoredY", {{0, 300}, {2, 300}});
    opened.Scale("Lid", {{0, {1.04f, 0.7f, 1}}, {2, {1.04f, 0.7f, 1}}});
    opened.Active("Glow", {{0, true}});
    opened.Scale("Glow", {{0, {1, 1, 1}}, {1, {1.12f, 1.12f, 1}}, {2, {1, 1, 1}}});
    controller->AddState("Fall", Clip(std::move(fall)));
    controller->AddState("Idle", Clip(std::move(idle)));
    controller->AddState("Open", Clip(std::move(open)));
    controller->AddState("Opened", Clip(std::move(opened)));
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Fall", "Idle"));
    controller->AddTransition(engine::AnimatorTransition::When("", "Open", {engine::AnimatorCondition::If(ChestBoxScreen::OpenTrigger)}));
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Open", "Opened"));
    return controller;
}

// Registers one screen class under the given JSON type name. The class must derive from
// ChestBoxScreen, whose fields are the ones being filled.
template <typename Screen>
void AddChestBoxScreen(const char* type) {
    LayoutRegistry::Instance().AddComponent(type, [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<Screen>();
        using S = ChestBoxScreen;
        // The member pointers below belong to ChestBoxScreen, so they are paired with a reference
        // of that type even when the derived screen was added.
        S& base = screen;
        Refer(object, f, "openClickedPreset", base, &S::_openClickedPreset, build);
        Refer(object, f, "openForFreePreset", base, &S::_openForFreePreset, build);
        Refer(object, f, "openForAdPreset", base, &S::_openForAdPreset, build);
        Refer(object, f, "animator", base, &S::_animator, build);
        Refer(object, f, "openForFreeButton", base, &S::_openForFreeButton, build);
        Refer(object, f, "nextButton", base, &S::_nextButton, build);
        Refer(object, f, "noThanksButton", base, &S::_noThanksButton, build);
        Refer(object, f, "getPrizeButton", base, &S::_getPrizeButton, build);
        Refer(object, f, "prizePoint", base, &S::_prizePoint, build);
        Refer(object, f, "diamondPrizeText", base, &S::_diamondPrizeText, build);
        base._testMode = layout::Flag(f, "testMode", false);
        base.SetOpenForFree(layout::Flag(f, "openForFree", false));
        // The pair is read as floats and cut to whole diamonds, so 100.9 becomes 100.
        const engine::Vec2 range = layout::Vector(Field(f, "diamondsRange"), {100, 200});
        base._diamondsRange = {static_cast<int>(range.x), static_cast<int>(range.y)};
        // An equal pair is reported too. The screen still works with it: 150 and 150 pay 150,
        // since ShowDiamondsPrize falls back to the first number.
        if (base._diamondsRange.second <= base._diamondsRange.first) build.Problem(object, "diamondsRange must be an ascending pair");
        base._useGroup = layout::Flag(f, "useGroup", false);
        // Entries that are not strings are skipped without a report.
        for (const Json& id : Field(f, "prizeGroupId")) {
            if (id.is_string()) base._prizeGroupId.push_back(id.get<std::string>());
        }
        // The order in the JSON is kept, because the screen gives these products in that order.
        for (const Json& id : Field(f, "scaticFirstProducts")) {
            if (id.is_number_integer()) base._scaticFirstProducts.push_back(id.get<int>());
        }
    });
}
}  // namespace

void RegisterChestBoxLayoutTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("ChestBoxProgress", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& bar = object.AddComponent<ChestBoxProgress>();
        // The default is the component's own initial value, and a negative time becomes 0.
        bar._setFinalValueTime = std::max(0.0f, layout::Number(f, "setFinalValueTime", bar._setFinalValueTime));
        bar._timeBeforeChestBox = std::max(0.0f, layout::Number(f, "timeBeforeChestBox", bar._timeBeforeChestBox));
        // The speed is the share of the remaining gap closed per step, so above 1 the bar would
        // overshoot its target.
        bar._fillingSpeed = std::clamp(layout::Number(f, "fillingSpeed", bar._fillingSpeed), 0.0f, 1.0f);
        bar._fullVolume = layout::Number(f, "fullVolume", bar._fullVolume);
        // The percentage text divides by this height, and SetProgress leaves the text alone when
        // it is not positive.
        if (bar._fullVolume <= 0) build.Problem(object, "ChestBoxProgress fullVolume must be above 0");
        Refer(object, f, "fillSprite", bar, &ChestBoxProgress::_fillSprite, build);
        Refer(object, f, "textProgress", bar, &ChestBoxProgress::_textProgress, build);
    });
    AddChestBoxScreen<ChestBoxScreen>("ChestBoxScreen");
    AddChestBoxScreen<CustomChestBoxScreen>("CustomChestBoxScreen");
    registry.AddComponent("ChestBoxSoundController", [](SceneObject& object, const Json&, LayoutBuild&) {
        auto& sounds = object.AddComponent<ChestBoxSoundController>();
        // These fields are what Awake gathers into the table that PlaySound indexes.
        sounds.key = ChestSounds::Key();
        sounds.openChest = ChestSounds::OpenChest();
        sounds.fallChest = ChestSounds::FallChest();
        sounds.flash = ChestSounds::Flash();
    });
    registry.AddComponent("ChestBoxSoundEvents", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<ChestBoxSoundEvents>();
    });
    // The receivers share their base's events; a second registration would play each clip twice.
    ChestSoundEvents::RegisterEvents();
    registry.AddAnimator("ChestBox", ChestAnimator);
    // Clips move screen elements by their anchored position.
    engine::AnimationProperties::RegisterFloat("anchoredY", [](SceneObject& o, float value) {
        // Only the height changes, so a clip keeps the element's horizontal place; an object
        // without a RectTransform is left alone. The name must match the one used in the clips
        // above.
        if (auto* rect = o.GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition.y = value;
    });
}

}  // namespace packages::screens::rewards
