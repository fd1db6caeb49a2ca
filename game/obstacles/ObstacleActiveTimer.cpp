/*
 * Switches the animator off at start and, _timer seconds later, on again at _speed; with no
 * animator assigned the wait ends without effect.
 */
#include "game/obstacles/ObstacleActiveTimer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"

namespace game::obstacles {

void ObstacleActiveTimer::Start() {
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    StartRoutine(Release());
}

engine::Routine ObstacleActiveTimer::Release() {
    co_await engine::Seconds(_timer);
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->SetSpeed(_speed);
    }
}

}  // namespace game::obstacles
