/*
 * Through this interface the presenter gets its scene objects and waits without knowing the
 * component behind them.
 */
#pragma once
// The wheel finish's view, as its presenter sees it.
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
namespace game::level {
class GameManager;
}

namespace game::finish {

class PlayerFixPosition;

class WheelFinish {
public:
    virtual ~WheelFinish() = default;
    virtual int GetDiamondReward() const = 0;
    // A reference, read while the presenter is being constructed, so it must be valid by then; the
    // pointers below may be null.
    virtual engine::Transform& WheelTransform() = 0;
    virtual level::GameManager* GameState() = 0;
    virtual engine::Animator* WheelAnimator() = 0;
    // The return type is qualified because the method's own name hides the type inside this class.
    virtual finish::PlayerFixPosition* PlayerFixPosition() = 0;
    virtual engine::WaitAwaiter WaitFixedUpdate() = 0;
    virtual void Finish(engine::Collider& collider, int reward) = 0;
    virtual engine::WaitAwaiter WaitSeconds(float seconds) = 0;
};

}  // namespace game::finish
