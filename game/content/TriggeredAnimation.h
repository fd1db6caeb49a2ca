#pragma once
// An animator's data for a one-shot effect: it rests in one clip and plays another once each time a
// trigger is set, then rests again.
#include <memory>
#include <string>

#include "engine/render/animation/AnimatorController.h"

namespace game::content {

inline std::shared_ptr<const engine::AnimatorController> PlayOnTrigger(const std::string& trigger,
                                                                       std::shared_ptr<const engine::AnimationClip> rest,
                                                                       std::shared_ptr<const engine::AnimationClip> played) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger(trigger);
    c->AddState(rest->Name(), rest);
    c->AddState(played->Name(), played);
    c->AddTransition(engine::AnimatorTransition::When("", played->Name(), {engine::AnimatorCondition::If(trigger)}));
    c->AddTransition(engine::AnimatorTransition::AfterExitTime(played->Name(), rest->Name()));
    return c;
}

}  // namespace game::content
