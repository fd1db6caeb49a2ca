#pragma once
// A knock-back obstacle's sensor: the hero or the blade reaching it stops the obstacle's swing (the
// knock-back itself is the hero's own reaction to the "PowerObstacle" tag).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {
class Animator;
}

namespace game::obstacles {

class PowerObstacleMono final : public engine::Behaviour {
public:
    static constexpr std::string_view ParameterName = "StopAnimation";

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool HasAnimator() const { return static_cast<bool>(_animator); }

private:
    engine::Ref<engine::Animator> _animator;
    static constexpr int _animationParameter = engine::AnimatorHash(ParameterName);
};

}  // namespace game::obstacles
