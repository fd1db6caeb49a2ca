#pragma once
// The view that fixes the hero to the wheel, as its presenter sees it.
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
}

namespace game::finish {

class PlayerFixPosition {
public:
    virtual ~PlayerFixPosition() = default;
    virtual engine::Transform& WheelTransform() = 0;
    virtual engine::WaitAwaiter WaitSeconds(float seconds) = 0;
    virtual void PlayCoroutine(engine::Routine routine) = 0;
    virtual void StopMove(engine::Collider& collider) = 0;
};

class PlayerFixPositionPresenter {
public:
    virtual ~PlayerFixPositionPresenter() = default;
    virtual void PlayerTrigger(engine::Collider& collider) = 0;
    virtual void StopMovePlayer(engine::Collider& collider) = 0;
};

}  // namespace game::finish
