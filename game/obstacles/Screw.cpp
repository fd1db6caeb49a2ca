/*
 * Links a gear's trigger to the screw two levels above it: GearPush looks the Screw up at start,
 * and a trigger entry then makes it switch off its colliders and start its fall.
 */
#include "game/obstacles/Screw.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/animation/Animator.h"

namespace game::obstacles {

void Screw::Awake() { _animator = GetComponent<engine::Animator>(); }

void Screw::StopAnimation() {
    _stopped = true;
    for (auto& box : boxColliders) {
        if (auto* b = box.Get()) b->SetEnabled(false);
    }
    if (auto* animator = _animator.Get()) animator->SetTrigger(Fall);
}

void GearPush::Start() {
    engine::SceneObject* parent = Object().Parent();
    engine::SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    // A missing parent or grandparent leaves _screw empty, which is logged here and makes later
    // trigger entries do nothing.
    _screw = grandparent ? grandparent->GetComponent<Screw>() : nullptr;
    if (!_screw) engine::Log::Error(engine::Cat("GearPush on \"", Object().Name(), "\": no Screw on its grandparent"));
}

void GearPush::OnTriggerEnter(engine::Collider& /*other*/) {
    if (auto* screw = _screw.Get()) screw->StopAnimation();
}

}  // namespace game::obstacles
