#pragma once
// The wheel finish: the wheel turns steadily, a hero entering it is pulled towards its centre in jolts
// every half second, and the first platform the hero touches fixes it to the wheel, opens the wheel and
// pays that platform's reward 2 s later.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/finish/WheelFinishPresenter.h"

namespace engine {
class RigidBody;
}

namespace game::finish {

class WheelFinish;

class WheelFinishImpl final : public WheelFinishPresenter {
public:
    static constexpr float DegreesPerStep = 0.5f;
    static constexpr float PullSeconds = 0.5f;
    static constexpr float PayDelay = 2;

    explicit WheelFinishImpl(WheelFinish& view);

    engine::Routine Rotate() override;
    engine::Routine FinishAnimation(engine::Collider& collider, int reward) override;
    engine::Routine MagnetFromCenter(engine::Collider& collider) override;

    bool IsFinish() const { return _isFinish; }

private:

    WheelFinish& _view;
    engine::Ref<engine::Transform> _wheelTransform;
    int Open;
    bool _isFinish = false;
};

}  // namespace game::finish
