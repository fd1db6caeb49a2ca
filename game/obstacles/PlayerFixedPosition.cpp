/*
 * Looks for the hero on the touching object first, then for the blade there or above it; anything
 * else that lands is left alone.
 */
#include "game/obstacles/PlayerFixedPosition.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "game/obstacles/ObstacleContacts.h"

namespace game::obstacles {

void PlayerFixedPosition::OnCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* other = collision.object.Get();
    if (other == nullptr) return;
    engine::SceneObject* rider = nullptr;
    if (HeroOf(*other) != nullptr) {
        rider = other;
    } else if (level::Stick* blade = BladeOf(*other)) {
        rider = &blade->Object();  // the blade rides whole
    }
    // The rider becomes the deck's sibling, so it follows the platform and not the deck's own
    // movement.
    if (rider != nullptr) rider->SetParent(Object().Parent());
}

}  // namespace game::obstacles
