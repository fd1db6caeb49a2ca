/*
 * Shows one variant of the offer by its number, checking the number first so that a bad one leaves
 * the children as they were.
 */
#include "packages/screens/rewards/VipScreenOptionState.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"

namespace packages::screens::rewards {

void VipScreenOptionState::ChangeScreenOption(int index) {
    if (!HasOption(index)) {
        engine::Log::Error(engine::Cat("VipScreenOptionState: no variant ", index, " among ", Object().ChildCount(),
                                       "; the bonus level is not offered"));
        return;
    }
    // Numbers start at 1, child indexes at 0: index 2 activates child 1 and hides the rest.
    for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(i == index - 1);
    engine::SceneObject& variant = Object().Child(index - 1);
    if (auto* animator = variant.GetComponent<engine::Animator>()) animator->SetTrigger(VipScreenOpen);
}

}  // namespace packages::screens::rewards
