/*
 * Teaches the layout registry to build these components from JSON fields and to make three
 * animators. Each component lambda adds the component to the object, then fills its values and
 * references from the JSON, passing the build along to the reference helpers. The animator
 * builders assemble clips, states and triggers, and the trigger names must match those the
 * components fire. The registration has to run before a layout that uses these names is built.
 */
#include "game/ui/StarsLayoutTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimationClip.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "game/ui/ButtonSettingsHandler.h"
#include "game/ui/CanvasScalerForIPad.h"
#include "game/ui/LevelLoopForScrees.h"
#include "game/ui/LevelProgressSliderInfo.h"
#include "game/ui/ResultStarsComponent.h"
#include "game/ui/ResultStarsInfo.h"
#include "game/ui/ScreenNote.h"
#include "game/ui/VipScreenTextPrize.h"
#include "packages/screens/layout/LayoutClips.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreenSprites.h"

namespace game::ui {
namespace {
using engine::Json;
using engine::SceneObject;
using packages::screens::LayoutBuild;
using packages::screens::LayoutRegistry;
namespace layout = packages::screens::layout;
using layout::Clip;


// A missing or empty name gives no sprite rather than a failed lookup, so the component can tell
// "not set" and keep the image it has.
std::optional<engine::ui::Sprite> SpriteField(const Json& fields, const char* key) {
    const std::string name = layout::Text(fields, key);
    if (name.empty()) return std::nullopt;
    return packages::screens::ScreenSprites::Get().Sprite(name);
}

engine::AnimationClip Still(const char* name, float alpha) {
    engine::AnimationClip still(name, true);
    // Two equal keys hold the pose for the whole clip. The scale is written as well as the alpha
    // so that a size left by the clip before is reset, such as the 1.1 at which the note's Play
    // clip ends.
    still.Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    still.Float("", "groupAlpha", {{0, alpha}, {1, alpha}});
    return still;
}

// A star that swells once when it is earned.
std::shared_ptr<const engine::AnimatorController> StarIncreaseAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("SetIncrease");
    engine::AnimationClip idle("Idle", true);
    // Neither clip of this animator touches groupAlpha, so the star's opacity is left as it is.
    idle.Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    engine::AnimationClip increase("Increase");
    // Grows to one and a half times its size by 0.12 seconds and is back at 1 by 0.3, the size
    // Idle holds, so the return to Idle does not jump.
    increase.Scale("", {{0, {1, 1, 1}}, {0.12f, {1.5f, 1.5f, 1}}, {0.3f, {1, 1, 1}}});
    controller->AddState("Idle", Clip(std::move(idle)));
    controller->AddState("Increase", Clip(std::move(increase)));
    controller->AddTransition(engine::AnimatorTransition::When("", "Increase", {engine::AnimatorCondition::If("SetIncrease")}));
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Increase", "Idle"));
    return controller;
}

// A note that pops in on "Play", stays a moment and fades out; hidden until played.
std::shared_ptr<const engine::AnimatorController> NotePlayAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // ScreenNote fires the hash of this same word through PlayTrigger; renaming one side alone
    // would leave the notes hidden.
    controller->AddTrigger("Play");
    engine::AnimationClip play("Play");
    // Overshoots to 1.15, settles at 1 by 0.25 seconds, holds until 1.2, then grows a little
    // during the fade.
    play.Scale("", {{0, {0.4f, 0.4f, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.25f, {1, 1, 1}}, {1.2f, {1, 1, 1}}, {1.5f, {1.1f, 1.1f, 1}}});
    // Fully visible from 0.1 to 1.2 seconds; the last 0.3 seconds fade to 0, which is the alpha
    // Hidden then holds.
    play.Float("", "groupAlpha", {{0, 0}, {0.1f, 1}, {1.2f, 1}, {1.5f, 0}});
    controller->AddState("Hidden", Clip(Still("Hidden", 0)));
    controller->AddState("Play", Clip(std::move(play)));
    auto again = engine::AnimatorTransition::When("", "Play", {engine::AnimatorCondition::If("Play")});
    // Lets a note that arrives while another is playing restart the clip, so it gets its full time
    // on screen.
    again.canTransitionToSelf = true;
    controller->AddTransition(std::move(again));
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Play", "Hidden"));
    return controller;
}

// The final screen's stars: each pops on its own trigger, one after the other.
std::shared_ptr<const engine::AnimatorController> ResultStarAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // Holds the star at alpha 0 until its trigger arrives.
    controller->AddState("Waiting", Clip(Still("Waiting", 0)));
    engine::AnimationClip pop("Pop");
    pop.Scale("", {{0, {0.2f, 0.2f, 1}}, {0.16f, {1.3f, 1.3f, 1}}, {0.3f, {1, 1, 1}}});
    // Opaque by 0.1 seconds, before the scale peaks at 0.16, so the overshoot is seen in full.
    pop.Float("", "groupAlpha", {{0, 0}, {0.1f, 1}});
    controller->AddState("Pop", Clip(std::move(pop)));
    // Keeps the star visible after the pop. No transition leads out of this state, so a star pops
    // once and ignores later triggers.
    controller->AddState("Shown", Clip(Still("Shown", 1)));
    // One controller serves all three stars: every trigger leads to the same pop, and
    // ResultStarsComponent sends each star a different one. The names must equal those hashed
    // there.
    for (const char* trigger : {"StartFirstStarAnimation", "StartSecondStarAnimation", "StartThirdStarAnimation"}) {
        controller->AddTrigger(trigger);
        controller->AddTransition(engine::AnimatorTransition::When("Waiting", "Pop", {engine::AnimatorCondition::If(trigger)}));
    }
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Pop", "Shown"));
    return controller;
}

// Registers the components with fields of their own, which need a lambda each, then the animators
// under the names layouts use for them.
void RegisterProgress(LayoutRegistry& registry) {
    registry.AddComponent("LevelProgressSliderInfo", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& slider = object.AddComponent<LevelProgressSliderInfo>();
        using S = LevelProgressSliderInfo;
        // The component's current value is passed as the fallback, so its default is written once,
        // in the class.
        slider.percentageForFirstStar = layout::Integer(f, "percentageForFirstStar", slider.percentageForFirstStar);
        slider.percentageForSecondStar = layout::Integer(f, "percentageForSecondStar", slider.percentageForSecondStar);
        slider.percentageForLastStar = layout::Integer(f, "percentageForLastStar", slider.percentageForLastStar);
        // Equal values are reported too: 30, 60, 60 is a problem because the second is not below
        // the last.
        if (slider.percentageForFirstStar >= slider.percentageForSecondStar || slider.percentageForSecondStar >= slider.percentageForLastStar) {
            build.Problem(object, "the star percentages must grow: first < second < last");
        }
        layout::Refer(object, f, "firstStar", slider, &S::firstStar, build);
        layout::Refer(object, f, "secondStar", slider, &S::secondStar, build);
        layout::Refer(object, f, "lastStar", slider, &S::lastStar, build);
        slider.activeStar = SpriteField(f, "activeStar");
    });
    registry.AddComponent("ScreenNote", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& note = object.AddComponent<ScreenNote>();
        using N = ScreenNote;
        // The layout keys lack the leading underscore of the members they fill; the two names are
        // tied together only here.
        layout::Refer(object, f, "noteHolder", note, &N::_noteHolder, build);
        layout::Refer(object, f, "stabbedNote", note, &N::_stabbedNote, build);
        layout::Refer(object, f, "rescuedNote", note, &N::_rescuedNote, build);
        layout::ReferList(object, f, "smiles", note, &N::_smiles, build);
        layout::Refer(object, f, "smileAnimator", note, &N::_smileAnimator, build);
        layout::Refer(object, f, "noteAnimator", note, &N::_noteAnimator, build);
        layout::ReferList(object, f, "starObjects", note, &N::_starObjects, build);
    });
    registry.AddComponent("ResultStarsComponent", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& stars = object.AddComponent<ResultStarsComponent>();
        using R = ResultStarsComponent;
        layout::Refer(object, f, "firstStar", stars, &R::firstStar, build);
        layout::Refer(object, f, "secondStar", stars, &R::secondStar, build);
        layout::Refer(object, f, "lastStar", stars, &R::lastStar, build);
        // Left unset when the layout names no sprite; ShowStar then lights the star without
        // changing its image.
        stars.templateActiveStarSprite = SpriteField(f, "templateActiveStarSprite");
        stars.starAnimationDelay = layout::Number(f, "starAnimationDelay", stars.starAnimationDelay);
    });
    // Belongs on each star's own object: ResultStarsComponent looks for it there, and a star
    // without it animates silently.
    layout::AddPlainComponent<ResultStarsInfo>("ResultStarsInfo");
    // The builder function itself is handed over, not a finished controller.
    registry.AddAnimator("StarIncrease", StarIncreaseAnimator);
    registry.AddAnimator("NotePlay", NotePlayAnimator);
    registry.AddAnimator("ResultStar", ResultStarAnimator);
}

// These components take no fields from the layout, so the plain registration is enough; their
// methods are registered under "Component.Method" names.
void RegisterScreenHelpers() {
    layout::AddPlainComponent<CanvasScalerForIPad>("CanvasScalerForIPad");
    layout::AddPlainComponent<ButtonSettingsHandler>("ButtonSettingsHandler");
    layout::AddComponentMethod("ButtonSettingsHandler.SettingsButtonClicked", &ButtonSettingsHandler::SettingsButtonClicked);
    layout::AddPlainComponent<VipScreenTextPrize>("VipScreenTextPrize");
    layout::AddPlainComponent<LevelLoopForScrees>("LevelLoopForScrees");
    layout::AddComponentMethod("LevelLoopForScrees.ActiveLoop", &LevelLoopForScrees::ActiveLoop);
    // The spelling is part of the registered name, so a change here must be matched wherever a
    // layout uses it.
    layout::AddComponentMethod("LevelLoopForScrees.DisactiveLoop", &LevelLoopForScrees::DisactiveLoop);
}
}  // namespace

void RegisterStarsLayoutTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    RegisterProgress(registry);
    RegisterScreenHelpers();
}

}  // namespace game::ui
