/*
 * Fires the reward event on every FullyCut call, whether or not an animator or a trigger name is
 * there.
 */
#include "game/obstacles/FullCutedObstacle.h"

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"

namespace game::obstacles {

void FullCutedObstacle::Start() { _animator = GetComponent<engine::Animator>(); }

void FullCutedObstacle::FullyCut() {
    // A call that comes before Start still finds the animator.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (auto* animator = _animator.Get(); animator != nullptr && !_animTrigger.empty()) animator->SetTrigger(_animTrigger);
    _rewardEvent.Invoke();
}

}  // namespace game::obstacles
