#pragma once
// A screen element that can leave with its "Hide" animation: the trigger is set and the object is
// deactivated 0.2 s later; without such an animation it is deactivated at once.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace packages::screens {

class UIBaseClass : public engine::Behaviour {
public:
    static constexpr const char* HideAnimatorTrigger = "Hide";
    static constexpr float HideAnimationTime = 0.2f;

    bool CheckAnimatorTrigger(std::string_view TriggerName, const engine::Animator* ObjectAnimator) const;
    void Hide();

private:
    engine::Routine DeactivateAfterHide();
};

}  // namespace packages::screens
