/*
 * Turns the first contact with an object tagged "Player" into one call to the ElevatorCalling on
 * the button's parent; later contacts change nothing.
 */
#include "game/obstacles/PressedButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "game/obstacles/ElevatorCalling.h"

namespace game::obstacles {

void PressedButton::OnCollisionEnter(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.Get();
    if (_firstPress || other == nullptr || !other->CompareTag("Player")) return;
    // Latched before the lookup, so a button without an elevator logs its error once and not again
    // on later contacts.
    _firstPress = true;
    engine::SceneObject* parent = Object().Parent();
    auto* elevator = parent ? parent->GetComponent<ElevatorCalling>() : nullptr;
    if (elevator == nullptr) {
        engine::Log::Error(engine::Cat("PressedButton on \"", Object().Name(), "\": no ElevatorCalling on its parent"));
        return;
    }
    elevator->CallElevator();
}

}  // namespace game::obstacles
