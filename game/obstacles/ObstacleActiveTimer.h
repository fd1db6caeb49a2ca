#pragma once
// Holds an obstacle's animation back for a while, so obstacles of one kind do not move in step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace game::obstacles {

class ObstacleActiveTimer final : public engine::Behaviour {
public:
    void Start() override;

    float _timer = 0;
    float _speed = 1;
    engine::Ref<engine::Animator> _animator;

private:
    engine::Routine Release();
};

}  // namespace game::obstacles
