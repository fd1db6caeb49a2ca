#pragma once
// Gives every step of the counting currency text on its object a crystal sound and a haptic tap,
// through the cut feedback on the object tagged "ASMRController".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace packages::screens {
class DynamicChangeableNumber;
}

namespace game::sound {

class ChangeableNumberSoundEffects final : public engine::Behaviour {
public:
    static constexpr const char* FeedbackTag = "ASMRController";
    engine::Ref<packages::screens::DynamicChangeableNumber> _dynamicChangeable;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<packages::screens::DynamicChangeableNumber> _subscribed;
    engine::ListenerId _listener = 0;
};

}  // namespace game::sound
