/*
 * Frees the hero's body before pushing it, since a kinematic body does not respond to forces.
 */
#include "game/hero/HeroKnockback.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace game::level {

void HeroKnockback::Launch(engine::SceneObject& hero, engine::RigidBody& body) {
    hero.SetParent(nullptr);
    body.SetKinematic(false);
    body.SetConstraints(engine::kFreezeNone);
    body.AddForce(Force);
}

}  // namespace game::level
