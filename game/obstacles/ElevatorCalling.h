#pragma once
// The elevator's call: every animator of the elevator (the caller's parent and everything below it) gets
// "Call", with the button and motor sounds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/AnimatorHash.h"

namespace game::obstacles {

class InteractiveObstacleSound;

class ElevatorCalling final : public engine::Behaviour {
public:
    static constexpr int Call = engine::AnimatorHash("Call");
    static constexpr float HookVolume = 0.5f;

    void Start() override;
    void CallElevator();

private:
    engine::Ref<InteractiveObstacleSound> _soundController;
};

}  // namespace game::obstacles
