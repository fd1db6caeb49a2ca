/*
 * Resets a pop-up and its dimmer, tells the listeners and switches the object off last.
 */
#include "packages/screens/rewards/HidePopUp.h"

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"
#include "packages/screens/DarkBackground.h"
#include "packages/screens/presets/ScreenStatePreset.h"

namespace packages::screens::rewards {

void HidePopUp::Hide() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        // Switching an animator off and on puts it back in its first state with its first values.
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
    for (int i = 0; i < Object().ChildCount(); ++i) {
        engine::SceneObject& child = Object().Child(i);
        if (child.GetComponent<ScreenStatePreset>() == nullptr) child.SetActive(false);
    }
    if (engine::SceneObject* parent = Object().Parent()) {
        auto* dimmer = parent->GetComponent<DarkBackground>();
        // The dimmer may sit on the parent itself or anywhere below it; the parent is tried first.
        if (dimmer == nullptr) dimmer = parent->GetComponentInChildren<DarkBackground>(false);
        if (dimmer != nullptr) dimmer->Disappear();
    }
    // Raised while the pop-up's own object is still active, so listeners run before it is switched
    // off.
    hideEvent.Invoke();
    Object().SetActive(false);
}

}  // namespace packages::screens::rewards
