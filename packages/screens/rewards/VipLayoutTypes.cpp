/*
 * Registers the VIP offer's components, its "VipOption" animator and the "HidePopUp.Hide" method
 * with the shared layout registry. The builders attach the components to layout objects, and the
 * two button builders first make sure that a BaseGameWrapper is present. VipAnimator takes its
 * trigger names from the option state and the claim button, so these classes and the clips stay
 * tied to the same names. Registration must come before a layout using these names is built.
 */
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimatorController.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/layout/LayoutClips.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/rewards/BonusLayoutTypes.h"
#include "packages/screens/rewards/HidePopUp.h"
#include "packages/screens/rewards/VipScreenButtons.h"
#include "packages/screens/rewards/VipScreenOptionState.h"

namespace packages::screens::rewards {
namespace {
using engine::Json;
using engine::SceneObject;
using layout::Clip;
using layout::Field;

// A variant of the offer: its card ("Card") swings in on the open trigger, its crystal ("Card/Crystal")
// pulses while it waits, and the close trigger shrinks the card away.
std::shared_ptr<const engine::AnimatorController> VipAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(VipScreenOptionState::VipScreenOpen);
    controller->AddTrigger(VipScreenClaimButton::VipScreenClose);
    engine::AnimationClip waiting("Waiting", true);
    // This clip animates nothing; it only gives the starting state a one-second loop until the
    // open trigger arrives.
    waiting.SetLength(1);
    engine::AnimationClip open("Open");
    // The card overshoots to 1.06 at 0.2 s and settles at 0.32 s, while its fade is complete by
    // 0.16 s.
    open.Scale("Card", {{0, {0.6f, 0.6f, 1}}, {0.2f, {1.06f, 1.06f, 1}}, {0.32f, {1, 1, 1}}});
    open.Float("Card", "groupAlpha", {{0, 0}, {0.16f, 1}});
    engine::AnimationClip idle("Idle", true);
    idle.Scale("Card/Crystal", {{0, {1, 1, 1}}, {0.6f, {1.1f, 1.1f, 1}}, {1.2f, {1, 1, 1}}});
    // Constant alpha keys hold the card fully visible through the 1.2 s pulse.
    idle.Float("Card", "groupAlpha", {{0, 1}, {1.2f, 1}});
    engine::AnimationClip close("Close");
    close.Scale("Card", {{0, {1, 1, 1}}, {0.2f, {0.7f, 0.7f, 1}}});
    // Fade and shrink both end at 0.2 s. The card has to reach zero alpha, because its scale stops
    // at 0.7.
    close.Float("Card", "groupAlpha", {{0, 1}, {0.2f, 0}});
    controller->AddState("Waiting", Clip(std::move(waiting)));
    controller->AddState("Open", Clip(std::move(open)));
    controller->AddState("Idle", Clip(std::move(idle)));
    controller->AddState("Close", Clip(std::move(close)));
    using T = engine::AnimatorTransition;
    using C = engine::AnimatorCondition;
    // The empty source stands for any state, so the trigger works from Waiting and also after a
    // close.
    controller->AddTransition(T::When("", "Open", {C::If(VipScreenOptionState::VipScreenOpen)}));
    controller->AddTransition(T::AfterExitTime("Open", "Idle"));
    // Also taken from any state, so closing can interrupt the opening. Close has no timed exit;
    // only a trigger leaves it.
    controller->AddTransition(T::When("", "Close", {C::If(VipScreenClaimButton::VipScreenClose)}));
    return controller;
}

// The buttons keep the game state on their own object.
void EnsureGameState(SceneObject& object) {
    // Called before the button is added, so the wrapper is already on the object by then. An
    // existing one is reused, which keeps two buttons on one object from creating two.
    if (object.GetComponent<BaseGameWrapper>() == nullptr) object.AddComponent<BaseGameWrapper>();
}
}  // namespace

void RegisterVipLayoutTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("VipScreenOptionState", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<VipScreenOptionState>();
    });
    registry.AddComponent("VipScreenClaimButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        EnsureGameState(object);
        auto& claim = object.AddComponent<VipScreenClaimButton>();
        layout::Refer(object, f, "adsOffImage", claim, &VipScreenClaimButton::adsOffImage, build);
    });
    registry.AddComponent("VipScreenNoThanksButton", [](SceneObject& object, const Json&, LayoutBuild&) {
        EnsureGameState(object);
        object.AddComponent<VipScreenNoThanksButton>();
    });
    registry.AddComponent("HidePopUp", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& popUp = object.AddComponent<HidePopUp>();
        // A listener is added only when the layout's "hideEvent" yields an action; otherwise the
        // pop-up gets none here.
        if (auto action = build.Action(object, Field(f, "hideEvent")); action) popUp.hideEvent.AddListener(action);
    });
    // Lets a layout action call Hide by name. The string argument is ignored, and a target without
    // the component is left alone.
    registry.AddMethod("HidePopUp.Hide", [](SceneObject& target, const std::string&) {
        if (auto* popUp = target.GetComponent<HidePopUp>()) popUp->Hide();
    });
    registry.AddAnimator("VipOption", VipAnimator);
}

}  // namespace packages::screens::rewards
