/*
 * Freezes the swinging handle on a tap and passes the force read from its position to FinishStart.
 */
#include "game/finish/FinalAimTask.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/finish/FinishStart.h"

namespace game::finish {

// A handle 100 to either side of the centre with a limit of 400 gives 75. The limit must not be
// zero.
float FinalAimTask::ForceAt(float handleX, float maxXPoint) { return 100.0f - std::abs(handleX) / maxXPoint * 100.0f; }

void FinalAimTask::FinalTap() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetSpeed(0);
    // A missing handle counts as centred and gives the full 100.
    const float x = _handle ? _handle->anchoredPosition.x : 0;
    if (auto* start = engine::FindObjectOfType<FinishStart>()) start->AimTaskDone(ForceAt(x, _maxXPoint));
}

}  // namespace game::finish
