/*
 * Start shows the reward on the child label and looks for the wheel on the grandparent;
 * TriggerPlayer then hands the hero and reward to that wheel.
 */
#include "game/finish/WheelFinishPlatform.h"

#include <string>

#include "game/finish/RewardLabel.h"
#include "game/finish/WheelFinishMono.h"

namespace game::finish {

void WheelFinishPlatform::Start() {
    if (auto* label = GetComponentInChildren<RewardLabel>()) label->text = std::to_string(reward);
    engine::SceneObject* parent = Object().Parent();
    engine::SceneObject* grandparent = parent != nullptr ? parent->Parent() : nullptr;
    if (grandparent != nullptr) _wheelFinish = grandparent->GetComponent<WheelFinishMono>();
}

void WheelFinishPlatform::TriggerPlayer(engine::Collider& other) {
    // Counts arrivals the wheel ignores too, such as those after the first finish.
    ++_arrivals;
    if (auto* wheel = _wheelFinish.Get()) wheel->Finish(other, reward);
}

}  // namespace game::finish
