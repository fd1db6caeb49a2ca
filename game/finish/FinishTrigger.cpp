/*
 * Passes a collider that carries the hero's Control to the WheelFinishPlatform on the parent
 * object; other colliders, a missing parent or a parent without that component are ignored.
 */
#include "game/finish/FinishTrigger.h"

#include "engine/physics/Collider.h"
#include "game/finish/WheelFinishPlatform.h"
#include "game/hero/Control.h"

namespace game::finish {

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().GetComponent<level::Control>() == nullptr) return;
    engine::SceneObject* parent = Object().Parent();
    auto* platform = parent ? parent->GetComponent<WheelFinishPlatform>() : nullptr;
    if (platform != nullptr) platform->TriggerPlayer(other);
}

}  // namespace game::finish
