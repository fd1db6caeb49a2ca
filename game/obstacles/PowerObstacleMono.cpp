/*
 * Start finds the nearest animator above the sensor, and the touch of an object tagged "Player"
 * sets that animator's integer to 1; nothing here sets it back.
 */
#include "game/obstacles/PowerObstacleMono.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/animation/Animator.h"

namespace game::obstacles {

void PowerObstacleMono::Start() {
    // Begins at the parent, so an animator on the sensor itself is passed over.
    for (engine::SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent()) {
        if (auto* animator = at->GetComponent<engine::Animator>()) {
            _animator = animator;
            return;
        }
    }
    engine::Log::Error(engine::Cat("PowerObstacleMono on \"", Object().Name(), "\": no animator above it"));
}

void PowerObstacleMono::OnTriggerEnter(engine::Collider& other) {
    if (!other.Object().CompareTag("Player")) return;
    if (auto* animator = _animator.Get()) animator->SetInteger(_animationParameter, 1);
}

}  // namespace game::obstacles
