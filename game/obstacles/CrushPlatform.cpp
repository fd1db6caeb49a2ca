/*
 * The first contact by the hero or the blade starts a routine that shuffles _rigidbodies in place
 * and frees the pieces from kinematic one at a time.
 */
#include "game/obstacles/CrushPlatform.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/obstacles/ObstacleContacts.h"

namespace game::obstacles {

void CrushPlatform::OnCollisionEnter(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.Get();
    if (_isFirst || other == nullptr || (HeroOf(*other) == nullptr && BladeOf(*other) == nullptr)) return;
    _isFirst = true;
    StartRoutine(Crumble());
}

engine::Routine CrushPlatform::Crumble() {
    ShuffleArray(_rigidbodies);
    for (auto& piece : _rigidbodies) {
        if (auto* body = piece.Get()) body->SetKinematic(false);
        // A new delay is drawn after every entry, even one whose body is gone, so a missing piece
        // only lengthens a gap.
        co_await engine::Seconds(engine::Random::Range(MinDelay, MaxDelay));
    }
}

}  // namespace game::obstacles
