/*
 * Deactivates a screen element, after its animation when it has one. Hide asks
 * CheckAnimatorTrigger first and, on a yes, sets the trigger and leaves the deactivation to a
 * routine.
 */
#include "packages/screens/UIBaseClass.h"

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"

namespace packages::screens {

bool UIBaseClass::CheckAnimatorTrigger(std::string_view TriggerName, const engine::Animator* ObjectAnimator) const {
    // An inactive object counts as having no trigger, which keeps Hide from starting a routine on
    // it.
    if (!Object().ActiveInHierarchy() || ObjectAnimator == nullptr) return false;
    return ObjectAnimator->HasParameter(TriggerName);
}

void UIBaseClass::Hide() {
    auto* animator = GetComponent<engine::Animator>();
    if (!CheckAnimatorTrigger(HideAnimatorTrigger, animator)) {
        Object().SetActive(false);
        return;
    }
    animator->SetTrigger(HideAnimatorTrigger);
    StartRoutine(DeactivateAfterHide());
}

engine::Routine UIBaseClass::DeactivateAfterHide() {
    co_await engine::Seconds(HideAnimationTime);
    // Deactivating the object returns its animator to the default state for the next showing.
    Object().SetActive(false);
}

}  // namespace packages::screens
