/*
 * Reacts only to a collider whose object carries the hero's control, so the blade passing through
 * first changes nothing.
 */
#include "game/obstacles/FinishObstacle.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/obstacles/ObstacleContacts.h"

namespace game::obstacles {

void FinishObstacle::OnTriggerEnter(engine::Collider& other) {
    level::Control* hero = HeroOf(other.Object());
    if (hero == nullptr) return;
    hero->FreeIt();
    if (level::Stick* blade = level::Stick::Instance.Get()) blade->Object().SetParent(nullptr);
    // A disabled box takes no more touches, so the finish runs once.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace game::obstacles
