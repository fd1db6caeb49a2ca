#pragma once
// What gives the sledgehammer its power: the hero arriving is taken to the hammer, the aim panel comes
// up, and its tap swings the hammer and starts the handle with the tap's power factor.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/finish/AimPanel.h"

namespace engine {
class Animator;
}
namespace game::level {
class Control;
}

namespace game::finish {

class SledgehammerFinish;

class SledgehammerStrike final : public engine::Behaviour, public AimPanel {
public:
    static constexpr float SwingSeconds = 0.35f;

    void OnTriggerEnter(engine::Collider& other) override;
    void AimSet(float kf) override;

    bool HeroTaken() const { return static_cast<bool>(_hero); }

    engine::Ref<SledgehammerFinish> _sledgehammer;
    engine::Ref<engine::Transform> _standPoint;
    engine::Ref<engine::Animator> _hammerAnimator;  // "Hit" swings the hammer

private:
    engine::Routine Approach();
    engine::Routine Strike(float kf);

    engine::Ref<level::Control> _hero;
    bool _struck = false;
};

}  // namespace game::finish
